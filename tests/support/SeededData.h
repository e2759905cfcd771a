#pragma once

namespace ganu {
class Session;
}

namespace ganu::test {

// Fills the open files of a signed-in session with the records a user keeps, in texts as long as real ones: two
// customers and two suppliers, products with a bill of materials, employees with pay items and their departments,
// a delivery note and a customer order with lines, a bulletin note. Windows opened afterwards show them in their
// lists and grids, so that a text cut by its column or box shows up.
void seedEveryList(Session& session);

}  // namespace ganu::test
