/*
 * Lays a sheet out once, in the constructor, and then draws it from the stored rectangles as often
 * as asked. The message is wrapped first, since its line count and the rows set the body's height,
 * which sets the frame's, and the buttons hang from the body's lower right corner. The same button
 * rectangles serve for drawing and for touch, so the two cannot drift apart.
 */
#include "desktop/overlay/sheet_view.h"

#include <algorithm>

namespace desktop {
namespace {

// All in px.
constexpr int NarrowWidth = 760;
constexpr int WideWidth = 1120;  // for rows with details
constexpr int Margin = 36;
constexpr int Padding = 24;  // above and below the body and the buttons
constexpr int Gap = 8;
constexpr int AccentHeight = 4;
constexpr int HeaderHeight = 88;
constexpr int RowHeight = 68;
constexpr int BadgeWidth = 64;
constexpr int ButtonWidth = 220;
constexpr int ButtonHeight = 56;
// Letters 30 px high are centred in this, which leaves 8 px between lines.
constexpr int MessagePitch = 38;

constexpr Lettering TitleLettering{.LineHeight = 46, .IsHeading = true};
constexpr Lettering MessageLettering{.LineHeight = 30};
constexpr Lettering NoteLettering{24, palette::Amber, Align::Right};
constexpr int RowTitleHeight = 29;
constexpr int RowDetailHeight = 22;
constexpr int ButtonTextHeight = 29;

void DrawBadge(Painter& painter, const SheetRow& row, Rectangle area) {
  constexpr float Side = 22;
  const bool isLit = row.Look == RowLook::Lit;
  if (!row.Badge.empty()) {
    const Color faded = row.Look == RowLook::Faint ? palette::Edge : palette::Muted;
    painter.Text(row.Badge, area, {RowTitleHeight, isLit ? palette::Amber : faded, Align::Centre});
    return;
  }
  const Vector2 centre = area.Center().ToVector();
  painter.Diamond(centre, Side, isLit ? palette::Amber : palette::Edge);
  // Covering the middle with a diamond 6 px smaller leaves a rim 3 px wide. A lit row then gets an
  // amber core of 11 px, so the order of the three matters.
  painter.Diamond(centre, Side - 6, palette::DeepSteel);
  if (isLit) painter.Diamond(centre, Side - 11, palette::Amber);
}

void DrawRow(Painter& painter, const SheetRow& row, Rectangle area) {
  const bool isFaint = row.Look == RowLook::Faint;
  painter.Fill(area, isFaint ? palette::DeepSteel : palette::RaisedSteel);
  if (row.Look == RowLook::Lit) painter.Fill({area.X, area.Y, 3, area.Height}, palette::Amber);
  DrawBadge(painter, row, {area.X, area.Y, BadgeWidth, area.Height});

  const int detailHeight = row.Detail.empty() ? 0 : RowDetailHeight;
  // Title and detail are centred as one block: the title starts 19 px down the row when alone, and
  // (68 - 29 - 22) / 2 = 8 px down with a detail below it.
  const Rectangle title{area.X + BadgeWidth,
                        area.Y + (area.Height - RowTitleHeight - detailHeight) / 2,
                        area.Width - BadgeWidth - 2 * Gap, RowTitleHeight};
  painter.Text(row.Title, title, {RowTitleHeight, isFaint ? palette::Muted : palette::Pale});
  painter.Text(row.Note, title, NoteLettering);
  painter.Text(row.Detail, {title.X, title.Bottom(), title.Width, detailHeight},
               {RowDetailHeight, palette::Muted});
}

// isPressed is the same for the whole row of buttons and alters only the chosen one.
void DrawButton(Painter& painter, std::string_view label, Rectangle area, bool isChosen,
                bool isPressed) {
  const Color chosenFace = isPressed ? palette::Pale : palette::Amber;
  painter.Fill(area, isChosen ? chosenFace : palette::RaisedSteel);
  if (!isChosen) painter.Outline(area, 1, palette::Edge);
  painter.Text(label, area.Inflated(-2 * Gap, 0),
               {ButtonTextHeight, isChosen ? palette::DeepSteel : palette::Pale, Align::Centre});
}

}  // namespace

SheetView::SheetView(const Sheet& sheet, const Painter& painter) : sheet_(sheet) {
  const bool isWide =
      std::ranges::any_of(sheet.Rows, [](const SheetRow& row) { return !row.Detail.empty(); });
  const int width = isWide ? WideWidth : NarrowWidth;
  // Wrapping uses the lettering and width that DrawBody draws with, 688 px in a narrow sheet, so a
  // line is shrunk only if a single word is too wide.
  lines_ = painter.Wrap(sheet.Message, width - 2 * Margin, MessageLettering);

  const int bodyHeight =
      static_cast<int>(lines_.size()) * MessagePitch + RowsPerColumn() * (RowHeight + Gap);
  // The three paddings lie above the body, between body and buttons, and below the buttons. Two
  // message lines without rows give 88 + 76 + 56 + 72 = 292 px.
  const int height = HeaderHeight + bodyHeight + ButtonHeight + 3 * Padding;
  const Point centre = painter.Screen().Center();
  frame_ = {centre.X - width / 2, centre.Y - height / 2, width, height};
  body_ = {frame_.X + Margin, frame_.Y + HeaderHeight + Padding, width - 2 * Margin, bodyHeight};
  PlaceButtons();
}

// Rounds up, so of five rows the left column takes three. It is 0 without rows, but DrawBody
// divides by it only inside its loop over the rows.
int SheetView::RowsPerColumn() const { return static_cast<int>(sheet_.Rows.size() + 1) / 2; }

void SheetView::PlaceButtons() {
  const int count = static_cast<int>(sheet_.Buttons.size());
  for (int index = 0; index < count; ++index) {
    // Buttons narrow when they would not fit: two in a narrow sheet keep the full pitch of 236 px,
    // while three get 688 / 3 = 229 and are 213 px wide. With no buttons the loop never divides.
    const int pitch = std::min(ButtonWidth + 2 * Gap, body_.Width / count);
    // Each pitch has its gap on the left, so the last button ends flush with the body's right
    // edge.
    targets_.Buttons.Add({body_.Right() - (count - index) * pitch + 2 * Gap,
                          body_.Bottom() + Padding, pitch - 2 * Gap, ButtonHeight});
  }
}

void SheetView::Draw(Painter& painter, std::size_t choice, bool isPressed) const {
  painter.Plate(frame_);
  DrawHeader(painter);
  DrawBody(painter);
  for (std::size_t index = 0; index < targets_.Buttons.size(); ++index) {
    // The targets were added in the order of the sheet's buttons, so one index fits both lists and
    // the choice.
    DrawButton(painter, sheet_.Buttons[index], targets_.Buttons[index], index == choice, isPressed);
  }
}

void SheetView::DrawHeader(Painter& painter) const {
  painter.Fill({frame_.X, frame_.Y, frame_.Width, AccentHeight}, palette::Amber);
  const Rectangle header{body_.X, frame_.Y + AccentHeight, body_.Width,
                         HeaderHeight - AccentHeight};
  painter.Text(sheet_.Title, header, TitleLettering);
  painter.Text(sheet_.Note, header, NoteLettering);
  painter.Fill({header.X, header.Bottom(), header.Width, 1}, palette::Edge);
}

void SheetView::DrawBody(Painter& painter) const {
  int top = body_.Y;
  for (const std::string& line : lines_) {
    painter.Text(line, {body_.X, top, body_.Width, MessagePitch}, MessageLettering);
    top += MessagePitch;
  }
  const int columnWidth = (body_.Width - Gap) / 2;
  for (int index = 0; index < std::ssize(sheet_.Rows); ++index) {
    // Rows fill the left column first: of five, index 3 gives 3 / 3 = 1 and 3 % 3 = 0, the top of
    // the right column.
    DrawRow(painter, sheet_.Rows[index],
            {body_.X + index / RowsPerColumn() * (columnWidth + Gap),
             top + index % RowsPerColumn() * (RowHeight + Gap), columnWidth, RowHeight});
  }
}

}  // namespace desktop
