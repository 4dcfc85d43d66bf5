// SPDX-License-Identifier: MIT
// The window as it is created: its controls, ranges and initial states.
#include <QApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <iterator>

#include "app/bitmap_image.h"
#include "app/form/tform1.h"
#include "app/widgets/framed_group_box.h"
#include "image/hue_strip.h"
#include "preview/view_geometry.h"

namespace tarvelin {

namespace {

// Builds the main window in steps that depend on their order: the menu and the controls are
// created first, then the file dialogs' settings, the texts, the tab order and the event wiring,
// and last FormCreate runs through runner_. The controls sit at fixed pixel positions in a client
// area of fixed size, most of them made and placed in one expression by Place. Many start without
// text or disabled. The window centres itself when it is first shown.
constexpr int kClientWidth = 471;
constexpr int kClientHeight = 432;
constexpr int kOffsetLimit = 300;

// Returns the control with its own type, so that creating, naming and placing it fit in one
// assignment to the member.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(left, top, width, height);
  return control;
}

// The width is 0 until SetCaption fits it to a text; a label that gets its text in another way
// stays invisible.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top) {
  return Place(new QLabel(parent), name, left, top, 0, 13);
}

QSlider* MakeSlider(QWidget* parent, int min, int max, int page, QSlider::TickPosition ticks) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(min, max);
  slider->setSingleStep(1);
  slider->setPageStep(page);
  slider->setTickPosition(ticks);
  slider->setTickInterval(1);
  return slider;
}

}  // namespace

// No layout manages these labels, so the width must follow each new caption, or a longer
// translation would be cut off. The height stays as placed.
void SetCaption(QLabel* label, const QString& caption) {
  label->setText(caption);
  label->resize(label->sizeHint().width(), label->height());
}

TForm1::TForm1(HueTable& hues, std::string hues_path, TBitmap32List bodies, UserDialogs& dialogs)
    : hues_(hues),
      hues_path_(std::move(hues_path)),
      dialogs_(dialogs),
      // Until a handler sets it, the preview's backdrop is the window's face colour.
      scene_(hues, {std::make_move_iterator(bodies.begin()), std::make_move_iterator(bodies.end())},
             ToColor32(palette().color(QPalette::Window))),
      runner_(dialogs) {
  setObjectName("Form1");
  setWindowTitle("Tarvelin 1.8.0");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  CreateMenu();
  CreateControls();
  CreateDialogs();
  RetranslateTexts();
  SetTabOrder();
  // The window takes the size its content asks for, the fixed client area and the menu bar, and
  // the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  WireEvents();
  runner_.Run([this] { FormCreate(); });
}

void TForm1::CreateMenu() {
  menuBar()->setObjectName("MainMenu1");
  mnFile = menuBar()->addMenu(QString());
  mnFile->setObjectName("mnFile");
  mnOpen = mnFile->addAction(QIcon(":/menu/open.bmp"), QString());
  mnOpen->setObjectName("mnOpen");
  mnOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnSave = mnFile->addAction(QIcon(":/menu/save.bmp"), QString());
  mnSave->setObjectName("mnSave");
  mnSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnSave->setEnabled(false);
}

void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName("client");
  // Positions below count from this widget's top left corner and must stay within 471 x 432:
  // btnSave, for one, ends at 374 + 89 = 463 and 400 + 25 = 425.
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  const TColor32 face = ToColor32(palette().color(QPalette::Window));

  Label1 = MakeLabel(client, "Label1", 127, 344);
  Label2 = MakeLabel(client, "Label2", 127, 357);
  Label4 = MakeLabel(client, "Label4", 365, 308);

  TrackBar = Place(MakeSlider(client, 0, 255, 1, QSlider::TicksAbove), "TrackBar", 8, 308, 321, 29);
  TrackBar->setEnabled(false);

  // One item for each of the four bodies, named with the other texts.
  grpGump =
      Place(new RadioGroup(QString(), QStringList(4), 2, 0, client), "grpGump", 8, 344, 113, 59);

  btnLoad = Place(new QPushButton(client), "btnLoad", 353, 348, 110, 25);

  // The fields are created after their arrow pairs, as the layout lists them.
  Edit1 = new QLineEdit("0");
  Edit2 = new QLineEdit("0");
  // The arrows are given fields that have no parent yet. The setParent calls below put the fields
  // after the arrows among the client's children and make the client their owner.
  UpX = Place(new UpDown(Qt::Horizontal, Edit1, -kOffsetLimit, kOffsetLimit, client), "UpX", 178,
              347, 24, 21);
  UpX->setEnabled(false);
  UpY = Place(new UpDown(Qt::Vertical, Edit2, -kOffsetLimit, kOffsetLimit, client), "UpY", 202, 347,
              17, 21);
  UpY->setEnabled(false);
  Edit1->setParent(client);
  Edit2->setParent(client);
  // Both fields stay hidden and only the arrows show: UpX spans 178 to 202, where UpY begins, and
  // so lies over the place of Edit2.
  Place(Edit1, "Edit1", 152, 347, 26, 21)->hide();
  Place(Edit2, "Edit2", 177, 347, 25, 21)->hide();

  btnBlend = Place(new QPushButton(client), "btnBlend", 245, 343, 102, 21);

  // The callback lets scene_ compose the preview into the bitmap it is handed, so the view needs
  // no knowledge of the item or the bodies.
  Image = Place(
      new LayeredImageView(
          scene_.View(), [this](TBitmap32& picture) { scene_.ComposePreview(picture); }, client),
      "Image", 8, 8, kViewWidth, kViewHeight);
  Image2 = Place(new MagnifierView(client), "Image2", 358, 200, 100, 100);

  ZoomBar = Place(MakeSlider(client, 1, 4, 2, QSlider::TicksBelow), "ZoomBar", 365, 326, 98, 15);

  btnSave = Place(new QPushButton(client), "btnSave", 374, 400, 89, 25);

  CheckBox = Place(new QCheckBox(client), "CheckBox", 127, 385, 97, 17);
  CheckBox->setEnabled(false);

  HueNumber = Place(new SpinEdit(client), "HueNumber", 127, 403, 112, 22);
  HueNumber->SetValue(1);
  HueNumber->setEnabled(false);

  Image3 = Place(new LayeredImageView(kHueStripWidth, kHueStripHeight, face, client), "Image3", 16,
                 408, kHueStripWidth, kHueStripHeight);

  GroupBox1 = Place(new FramedGroupBox(QString(), client), "GroupBox1", 245, 367, 102, 58);
  // A child of GroupBox1, so its position counts from the frame: 1 + 100 leaves one pixel of the
  // 102 at the right, 16 + 41 one of the 58 at the bottom.
  ColorPicker = Place(new ColorPickerHS(GroupBox1), "ColorPicker", 1, 16, 100, 41);
}

void TForm1::CreateDialogs() {
  // Their titles and the filters' descriptions are the window's texts.
  oPicture.kind = PictureDialogKind::kOpen;
  oPicture.filters = {{QString(), "*.bmp *.png"}, {QString(), "*.bmp"}, {QString(), "*.png"}};
  sPicture.kind = PictureDialogKind::kSave;
  sPicture.filters = {{QString(), "*.bmp"}};
}

void TForm1::SetTabOrder() {
  // The Tab key visits the controls that take the focus in this order; the image
  // views, the arrow buttons, the frame and the colour field take none.
  QWidget* order[] = {centralWidget(),
                      btnLoad,
                      btnSave,
                      TrackBar,
                      grpGump->Button(0),
                      grpGump->Button(1),
                      grpGump->Button(2),
                      grpGump->Button(3),
                      ZoomBar,
                      btnBlend,
                      Edit1,
                      Edit2,
                      CheckBox,
                      HueNumber->Editor()};
  // Each call places one control right after its predecessor, so the pairs must be linked from
  // first to last; fourteen entries make thirteen calls.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // The casts give the list one element type, which the differing widget classes would not yield
  // by themselves.
  for (QWidget* view :
       {static_cast<QWidget*>(Image), static_cast<QWidget*>(Image2), static_cast<QWidget*>(Image3),
        static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(ColorPicker),
        static_cast<QWidget*>(UpX), static_cast<QWidget*>(UpY)}) {
    view->setFocusPolicy(Qt::NoFocus);
  }
}

// Centred on the first show only, in the part of the screen that task bars leave free. Later shows
// return early, so a window the user has moved stays where it is.
void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_before_) return;
  shown_before_ = true;
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

}  // namespace tarvelin
