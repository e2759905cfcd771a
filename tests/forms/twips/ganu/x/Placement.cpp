// Converts twips to whole pixels at a fixed 15, truncating: 100 gives 6.
int boxWidth(int widthTwips) {
  const auto px = [](int twips) { return twips / 15; };
  return px(widthTwips);
}
