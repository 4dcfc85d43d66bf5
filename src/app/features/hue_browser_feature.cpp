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
    : QObject(&form),
      form_(form),
      open_action_(new QAction("Odstíny…", &form)),
      preview_(form.Scene()) {
  open_action_->setObjectName("mnHues");
  open_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  ViewMenu(form_)->addAction(open_action_);
  connect(open_action_, &QAction::triggered, this, [this] { Open(); });
  // The table is read after the window is up; watching for that read leaves
  // start-up as it is.
  form_.installEventFilter(this);
  form_.Image3->installEventFilter(this);
  EnableWhenHuesLoaded();
}

HueBrowserFeature::~HueBrowserFeature() {
  if (window_ != nullptr && window_->isVisible()) SaveGeometry();
  delete window_;
  delete open_action_;
}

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
    connect(window_, &HueBrowserWindow::HueChosen, this, &HueBrowserFeature::Apply);
    connect(window_, &HueBrowserWindow::Closing, this, [this] {
      TakeBack();
      SaveGeometry();
    });
  }
  window_->Open(form_.HueNumber->Value());
}

bool HueBrowserFeature::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == WM_LOADHUES) {
    // Seen before the form reads the table: look once it has.
    QTimer::singleShot(0, this, &HueBrowserFeature::EnableWhenHuesLoaded);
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
    form_.Image->Changed();
  });
}

void HueBrowserFeature::Apply(std::int32_t n) {
  form_.Runner().Run([this, n] {
    // The window's handlers start from what they showed, not from the preview.
    preview_.TakeBack();
    form_.Image->Changed();
    if (!form_.CheckBox->isChecked()) form_.Runner().Nested([this] { form_.CheckBox->click(); });
    form_.Runner().Nested([this, n] { form_.HueNumber->SetValue(n); });
  });
}

void HueBrowserFeature::TakeBack() {
  form_.Runner().Run([this] {
    if (!preview_.Showing()) return;
    preview_.TakeBack();
    form_.Image->Changed();
  });
}

void HueBrowserFeature::SaveGeometry() const {
  QSettings().setValue(kGeometryKey, window_->saveGeometry());
}

}  // namespace tarvelin
