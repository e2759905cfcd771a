#pragma once
#include <QString>

namespace ganu::accounts {

// The signed-in user's rights string of function item `item` (密碼表明細.權限 of the user's 密碼表 row, found by the
// login id), read without a message or a usage-log row; "" when the user has no row for the item. Position 1 is
// the right to open the function, positions 2 to 7 its buttons (add, edit, delete, query, print, settings).
QString UserItemRights(int item);
// Whether position `position` (1 to 7) of that string is "1".
bool HasItemRight(int item, int position = 1);

}  // namespace ganu::accounts
