/*
 * Turns the text of a level file into rows of code points and rejects what is not a rectangle. The
 * constructor takes line after line off a view of the text, and AddRow takes character after
 * character off the line, so each helper shortens the view it is given. Faults are thrown with the
 * file's name, and where possible with the place.
 */
#include "level/level_text.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace tarn {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A line ends at CR, LF or CR LF.
std::string_view TakeLine(std::string_view& text) {
  // Without a line end the search finds nothing and substr takes all the rest. A break after the
  // last line adds no row, but a blank line there does and is refused for its length.
  const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

// Nothing if the bytes do not start with well-formed UTF-8.
std::optional<char32_t> TakeCharacter(std::string_view& bytes) {
  // Indexed by length. It refuses characters written with more bytes than they need, such as C0 80
  // for zero.
  constexpr char32_t SmallestByLength[] = {0, 0, 0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(bytes.front());
  // The leading one bits give the length: none for ASCII, two to four for longer characters. A
  // single one marks a continuation byte, which cannot come first.
  const int marks = std::countl_one(lead);
  const std::size_t length = std::max(marks, 1);
  if (marks == 1 || marks > 4 || bytes.size() < length) return std::nullopt;

  // Keeps the payload bits of the first byte. For C3 A9 that is 3, and the loop makes it 3 << 6 |
  // 0x29, which is 0xE9, é.
  char32_t character = lead & (0x7F >> marks);
  for (const unsigned char next : bytes.substr(1, length - 1)) {
    if (std::countl_one(next) != 1) return std::nullopt;
    character = character << 6 | (next & 0x3F);
  }
  if (character < SmallestByLength[length]) return std::nullopt;
  // Only now, so a failure leaves the bytes as they were.
  bytes.remove_prefix(length);
  return character;
}

}  // namespace

std::string LevelNumber(int levelIndex) {
  return std::string(levelIndex < 10 ? "0" : "") + std::to_string(levelIndex);
}

std::string GridFileName(int levelIndex) {
  return "levels/" + LevelNumber(levelIndex) + "-grid.txt";
}

std::string LayerFileName(int levelIndex) {
  return "levels/" + LevelNumber(levelIndex) + "-layer.txt";
}

LevelFile LevelFile::Read(const std::filesystem::path& path) {
  return {path, ReadContentFile(path)};
}

LevelFiles LevelFiles::Read(const ContentManager& content, int levelIndex) {
  const auto read = [&](const std::string& name) {
    return LevelFile{name, content.ReadText(name)};
  };
  return {read(GridFileName(levelIndex)), read(LayerFileName(levelIndex))};
}

LevelText::LevelText(const LevelFile& file) : name_(file.Name) {
  std::string_view text = file.Text;
  // Left in, the mark would count as a cell of the first line.
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  if (text.empty()) throw Error("the file is empty");
  while (!text.empty()) AddRow(TakeLine(text));
}

void LevelText::AddRow(std::string_view line) {
  // Taken before the new row is added, as Rows() counts that one too.
  const int row = Rows();
  std::u32string& cells = rows_.emplace_back();
  const auto length = [&] { return static_cast<int>(cells.size()); };
  while (!line.empty()) {
    const std::optional<char32_t> character = TakeCharacter(line);
    if (!character) throw ErrorAt(length(), row, "this is not UTF-8");
    cells += *character;
  }
  if (Columns() == 0) throw ErrorAt(0, row, "the first line is empty");
  if (length() != Columns()) {
    // Points at the first cell too many or missing. Against a first line of 10 cells, one of 12 is
    // reported at column 11 and one of 8 at column 9.
    throw ErrorAt(std::min(length(), Columns()), row,
                  "this line has " + std::to_string(length()) + " cells and the first has " +
                      std::to_string(Columns()));
  }
}

ContentError LevelText::Error(const std::string& problem) const { return {name_, problem}; }

ContentError LevelText::ErrorAt(int column, int row, const std::string& problem) const {
  return Error("line " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": " +
               problem);
}

std::string ToUtf8(char32_t character) {
  if (character < 0x80) return {static_cast<char>(character)};
  // Two bytes are enough below 0x800: 0xE9 becomes C3 A9.
  return {static_cast<char>(0xC0 | character >> 6), static_cast<char>(0x80 | (character & 0x3F))};
}

}  // namespace tarn
