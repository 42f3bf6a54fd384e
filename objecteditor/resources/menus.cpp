#include "objecteditor/resources/menus.h"

#include "libstore/graphic_item.h"
#include "platform/system/format.h"

namespace objecteditor {
namespace {

using platform::kAlt;
using platform::kCtrl;
using platform::Key;
using platform::kShift;
using platform::MenuItem;
using platform::PopUp;
using platform::Separator;

constexpr int16_t kWidthsInMils[] = {1, 5, 10, 20, 25, 30, 50, 75, 100, 125, 150, 200, 250, 300};

constexpr struct {
  const char* text;
  libstore::LineStyle style;
} kStyleItems[] = {{"&SOLID", libstore::SOLID},
                   {"&DOTTED", libstore::DOT},
                   {"DASHED", libstore::DASH},
                   {"DASH-DOT", libstore::DASH_DOT},
                   {"DASH-DOT-DOT", libstore::DASH_DOT_DOT}};

MenuItem LineStyleMenu() {
  std::vector<MenuItem> items;
  int id = kFirstLineStyle;
  for (const auto& item : kStyleItems) items.push_back({id++, item.text});
  return PopUp("Line Styles", items, kLineStylePopUp);
}

MenuItem LineWidthMenu() {
  std::vector<MenuItem> items;
  int id = kFirstLineWidth;
  for (const int mils : kWidthsInMils) items.push_back({id++, platform::Format("0.%03d", mils)});
  return PopUp("Line Width (Inches)", items, kLineWidthPopUp);
}

const MenuItem kFileMenu = PopUp("&File", {{kEditSymbol, "Edit Symbol"},
                                           {kEditTemplate, "Edit Template"},
                                           {kEditComponent, "Edit Component"},
                                           Separator(),
                                           {kSave, "Save "},
                                           {kSaveAs, "Save As ..."},
                                           {kClose, "Close"},
                                           Separator(),
                                           {kExit, "Exit Object Editor"}});

const MenuItem kEditMenu = PopUp(
    "&Edit", {{kUndo, "&Undo\t    Alt+BkSp"},
              PopUp("Clear Items",
                    {{kClearAll, "Clear &All\tCtrl+Del"}, {kClearGraphics, "Clear &Graphics"}}),
              {kMoveMode, "&Move"},
              {kSingleCopyMode, "&Single Copy"},
              {kMultipleCopyMode, "M&ultiple Copy"},
              {kArrayCopyMode, "&Array Copy"},
              {kDeleteMode, "&Delete\t    Del"},
              {kRotateMode, "&Rotate"},
              {kSnapObjectMode, "Snap Object"},
              {kObjectEditMode, "&Object Specific Edit\t    F4"},
              {kChangeColorMode, "&Change Color"},
              {kChangeStyleMode, "Change S&tyle"},
              {kChangeWidthMode, "Change &Width"},
              {kMoveInsertionPoint, "Move Insertion Point"},
              {kForceAllToSnap, "Force All to Snap"}});

const MenuItem kViewMenu =
    PopUp("&View", {{kRedraw, "&Redraw\t    F6"},
                    {kViewEntirePage, "View Entire &Page\t    Home"},
                    {kSetZoomScale, "&Set Zoom Scale\t    F5"},
                    {kZoomToWindow, "&Zoom to Window\t    F7"},
                    {kZoomToPrevious, "Zoom to Previous &Window\t    Ctrl+BkSp"},
                    {kRubberBandPan, "Rubber Band &Pan\t    Alt+F7"},
                    Separator(),
                    {kPreferences, "Preferences\t    F2"}});

const MenuItem kTextStyleMenu = PopUp("Text Style",
                                      {{kTextNormal, "&Normal"},
                                       {kTextBold, "&Bold"},
                                       {kTextItalic, "&Italic"},
                                       {kTextItalicBold, "I&talic Bold"},
                                       Separator(),
                                       {kFirstJustification, "&Left Justified"},
                                       {kFirstJustification + 1, "&Right Justified"},
                                       {kFirstJustification + 2, "&Center Justified"},
                                       {kFirstJustification + 3, "&Middle Justified"},
                                       {kLastJustification, "&Pivot Justified"}},
                                      kTextStylePopUp);

const MenuItem kGraphicsMenu = PopUp(
    "&Graphics",
    {{kDrawPoint, "&Point"},
     PopUp("&Line", {{kDrawLine, "&Single Segment"}, {kDrawMultiLine, "&Multiple Segments"}}),
     PopUp("&Circle", {{kDrawCircle, "&Center and Radius"}, {kDrawCircle3Point, "&Three Points"}}),
     PopUp("Filled Circle",
           {{kDrawFilledCircle, "&Center and Radius"}, {kDrawFilledCircle3Point, "&Three Points"}}),
     PopUp("&Arc", {{kDrawArc, "&Center and Endpoints"}, {kDrawArc3Point, "&Three Points"}}),
     {kDrawTriangle, "&Triangle"},
     {kDrawFilledTriangle, "Filled Triangle"},
     {kDrawRectangle, "&Rectangle"},
     {kDrawFilledRectangle, "Filled Rectangle"},
     {kDrawPolygon, "Poly&gon"},
     {kDrawFilledPolygon, "Filled Polygon"},
     {kDrawRegularPolygon, "Regular Polygon"},
     {kDrawFilledRegularPolygon, "Filled Regular Polygon"},
     {kInsertSymbol, "Insert &Symbol\t    Shift+Ins"},
     {kDrawText, "Te&xt"},
     Separator(),
     LineStyleMenu(),
     LineWidthMenu(),
     {kColor, "Color"},
     kTextStyleMenu});

const MenuItem kTemplateMenu = PopUp("Template",
                                     {{kSetDeMorgan, "Set DeMorgan Equivalent\t    F8"},
                                      {kSetExternalReference, "Set External Reference\t    F9"},
                                      {kMakeParamsVisible, "Make Params Visible"},
                                      {kAddPin, "Add Pin and Hot Spot\t    Ins"},
                                      {kListPins, "List / Delete Pins\t    F3"},
                                      {kSetBoundingBox, "Set Bounding Box"}},
                                     kTemplatePopUp);

const MenuItem kWindowsMenu =
    platform::WindowListPopUp("&Windows", {{kCascade, "&Cascade\t    Shift+F5"},
                                           {kTile, "&Tile\t    Shift+F4"},
                                           {kArrangeIcons, "Arrange &Icons"},
                                           {kCloseAll, "Close &All"}});

const MenuItem kHelpMenu = PopUp("&Help", {{kHelpIndex, "&Index of Topics"},
                                           {kHelpUsing, "&Using the Object Editor"},
                                           {kHelpKeyboard, "&Keyboard Summary"},
                                           {kHelpToolBar, "&Tool Bar Summary"},
                                           {kHelpMenus, "&Menu Summary"},
                                           Separator(),
                                           {kAbout, "&About KALVERx ..."}});

}  // namespace

const std::vector<MenuItem> START_MENU = {
    PopUp("&File", {{kExit, "Quit Object Editor\t    Alt+F4"}}), kHelpMenu};

const std::vector<MenuItem> EDITOR_MENU = {kFileMenu,     kEditMenu,    kViewMenu, kGraphicsMenu,
                                           kTemplateMenu, kWindowsMenu, kHelpMenu};

const std::vector<platform::Accelerator> ORVELTA_KEYS = {
    {Key::PageUp, 0, kPageUp},
    {Key::PageDown, 0, kPageDown},
    {Key::PageUp, kAlt, kPageRight},
    {Key::PageDown, kAlt, kPageLeft},
    {Key::Left, 0, kLineLeft},
    {Key::Up, 0, kLineUp},
    {Key::Right, 0, kLineRight},
    {Key::Down, 0, kLineDown},
    {Key::Enter, 0, kEnter},
    {Key::Escape, 0, kEscape},
    {Key::F1, 0, kHelpKey},
    {Key::F1, kShift, kHelpMode},
    {Key::F4, kAlt, kExit},
    {Key::F12, kCtrl, kEditTemplate},
    {Key::F12, kShift, kSave},
    {Key::F12, 0, kSaveAs},
    {Key::F12, kCtrl | kShift, kClearAll},
    {Key::Backspace, kAlt, kUndo},
    {Key::Delete, kCtrl, kClearAll},
    {Key::Delete, 0, kDeleteMode},
    {Key::F4, 0, kObjectEditMode},
    {Key::F6, 0, kRedraw},
    {Key::Home, 0, kViewEntirePage},
    {Key::F5, 0, kSetZoomScale},
    {Key::F7, 0, kZoomToWindow},
    {Key::Backspace, kCtrl, kZoomToPrevious},
    {Key::F7, kAlt, kRubberBandPan},
    {Key::F2, 0, kPreferences},
    {Key::KeypadPlus, 0, kKeypadPlus},
    {Key::KeypadMinus, 0, kKeypadMinus},
    {Key::Delete, kAlt, kAltDelete},
    {Key::Insert, kShift, kInsertSymbol},
    {Key::F5, kShift, kCascade},
    {Key::F4, kShift, kTile},
    {Key::F8, 0, kSetDeMorgan},
    {Key::F9, 0, kSetExternalReference},
    {Key::Insert, 0, kAddPin},
    {Key::F3, 0, kListPins},
};

int16_t LineStyleOf(int id) { return kStyleItems[id - kFirstLineStyle].style; }

int16_t LineWidthOf(int id) { return kWidthsInMils[id - kFirstLineWidth]; }

void CheckMenuRange(platform::Menu& menu, CommandRange range, int id) {
  for (int item = range.first; item <= range.last; ++item) menu.Check(item, item == id);
}

}  // namespace objecteditor
