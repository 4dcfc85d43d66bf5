// SPDX-License-Identifier: MIT
#include "app/features/hue_browser_feature.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include "app/features/feature_menus.h"

namespace tarvelin {

namespace {

constexpr const char* kGeometryKey = "HueBrowser/geometry";

}  // namespace

HueBrowserFeature::HueBrowserFeature(TForm1& form)
    : QObject(&form), form_(form), open_action_(new QAction(&form)), preview_(form.Scene()) {
  open_action_->setObjectName("mnHues");
  RetranslateTexts();
  connect(&form, &TForm1::LanguageChanged, this, &HueBrowserFeature::RetranslateTexts);
  open_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  ViewMenu(form_)->addAction(open_action_);
  connect(open_action_, &QAction::triggered, this, [this] { Open(); });
  // The table is read after the window is up; watching for that read leaves
  // start-up as it is.
  form_.installEventFilter(this);
  form_.Image->installEventFilter(this);
  form_.Image3->installEventFilter(this);
  EnableWhenHuesLoaded();
}

HueBrowserFeature::~HueBrowserFeature() {
  if (window_ != nullptr && window_->isVisible()) SaveGeometry();
  delete window_;
  delete open_action_;
}

void HueBrowserFeature::RetranslateTexts() { open_action_->setText(tr("Odstíny…")); }

void HueBrowserFeature::Open() {
  if (!form_.Hues().HuesLoaded()) return;
  if (window_ == nullptr) {
    window_ = new HueBrowserWindow(form_.Hues(), &form_);
    const QByteArray geometry = QSettings().value(kGeometryKey).toByteArray();
    if (geometry.isEmpty() || !window_->restoreGeometry(geometry)) {
      // First time: beside the main window, where it hides nothing of it.
      const QRect main = form_.frameGeometry();
      window_->move(main.right() + 8, main.top());
    }
    connect(window_, &HueBrowserWindow::HueSelected, this, &HueBrowserFeature::Preview);
    connect(window_, &HueBrowserWindow::NothingSelected, this, &HueBrowserFeature::TakeBack);
    connect(window_, &HueBrowserWindow::HueChosen, this, &HueBrowserFeature::Apply);
    connect(window_, &HueBrowserWindow::Closing, this, [this] {
      TakeBack();
      SaveGeometry();
    });
  }
  TakeShortcuts();
  window_->Open(form_.HueNumber->Value());
}

bool HueBrowserFeature::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == WM_LOADHUES) {
    // Seen before the form reads the table: look once it has.
    QTimer::singleShot(0, this, &HueBrowserFeature::EnableWhenHuesLoaded);
  } else if (watched == form_.Image && event->type() == QEvent::Paint && previewing_ &&
             !preview_.Showing()) {
    // The item was shown anew by other means since the hue was tried. Not
    // changed here, in the middle of the view's paint.
    previewing_ = false;
    QTimer::singleShot(0, this, &HueBrowserFeature::PreviewAgain);
  } else if (watched == form_.Image3 && event->type() == QEvent::MouseButtonDblClick &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Open();
  }
  return QObject::eventFilter(watched, event);
}

void HueBrowserFeature::EnableWhenHuesLoaded() {
  open_action_->setEnabled(form_.Hues().HuesLoaded());
}

void HueBrowserFeature::Preview(std::int32_t n) {
  form_.Runner().Run([this, n] {
    preview_.Show(n);
    previewing_ = preview_.Showing();
    tried_on_ = ShownState();
    form_.Image->Changed();
  });
}

void HueBrowserFeature::Apply(std::int32_t n) {
  form_.Runner().Run([this, n] {
    // The window's handlers start from what they showed, not from the preview.
    preview_.TakeBack();
    previewing_ = false;
    form_.Image->Changed();
    if (!form_.CheckBox->isChecked()) form_.Runner().Nested([this] { form_.CheckBox->click(); });
    form_.Runner().Nested([this, n] { form_.HueNumber->SetValue(n); });
  });
}

HueBrowserFeature::SceneState HueBrowserFeature::ShownState() const {
  const ItemScene& scene = form_.Scene();
  return {scene.ItemFile(), scene.PartialHueNumber(), scene.ItemLayer().Bitmap.DrawMode};
}

void HueBrowserFeature::PreviewAgain() {
  // A reload shows the file's new pixels with the window's own choices, which it
  // keeps: the hue being tried goes on showing on them. Any other change (a hue,
  // a draw mode or an item of the window's) stands.
  if (window_ == nullptr || !window_->isVisible() || ShownState() != tried_on_) return;
  if (const std::int32_t n = window_->CurrentHue(); n != 0) Preview(n);
}

void HueBrowserFeature::TakeShortcuts() {
  // An action's shortcut works in the windows of the widgets it is added to.
  for (QAction* action : form_.findChildren<QAction*>()) {
    if (!action->shortcut().isEmpty()) window_->addAction(action);
  }
}

void HueBrowserFeature::TakeBack() {
  form_.Runner().Run([this] {
    previewing_ = false;
    if (!preview_.Showing()) return;
    preview_.TakeBack();
    form_.Image->Changed();
  });
}

void HueBrowserFeature::SaveGeometry() const {
  QSettings().setValue(kGeometryKey, window_->saveGeometry());
}

}  // namespace tarvelin
