// SPDX-License-Identifier: MIT
#include "app/features/game_view_feature.h"

#include "app/features/feature_menus.h"

namespace tarvelin {

namespace {

// Adds three ticks to the view menu and passes their state to the scene. A toggle runs
// TicksChanged, which starts or stops blink_ if needed and ends in ShowTicks; a timeout of blink_
// flips marks_showing_ and goes to ShowTicks directly. ShowTicks hands over all three settings
// each time, so neither path has to know what changed.
QAction* AddTick(QMenu* menu, const char* name) {
  QAction* action = menu->addAction(QString());
  action->setObjectName(name);
  action->setCheckable(true);
  return action;
}

}  // namespace

GameViewFeature::GameViewFeature(TForm1& form) : QObject(&form), form_(form) {
  QMenu* menu = ViewMenu(form);
  // Apart from what other features put there; a leading separator is not shown.
  menu->addSeparator();
  mnGameView = AddTick(menu, "mnGameView");
  mnGameView->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  mnFullHue = AddTick(menu, "mnFullHue");
  mnMarkDifferences = AddTick(menu, "mnMarkDifferences");
  RetranslateTexts();
  connect(&form, &TForm1::LanguageChanged, this, &GameViewFeature::RetranslateTexts);
  for (QAction* action : {mnGameView, mnFullHue, mnMarkDifferences}) {
    connect(action, &QAction::toggled, this,
            [this] { form_.Runner().Run([this] { TicksChanged(); }); });
  }
  blink_.setInterval(kMarkBlink);
  connect(&blink_, &QTimer::timeout, this, [this] {
    marks_showing_ = !marks_showing_;
    form_.Runner().Run([this] { ShowTicks(); });
  });
}

void GameViewFeature::RetranslateTexts() {
  mnGameView->setText(tr("Jako ve hře"));
  mnFullHue->setText(tr("Celý odstín"));
  mnMarkDifferences->setText(tr("Zvýraznit rozdíly"));
}

void GameViewFeature::TicksChanged() {
  const bool marks = mnMarkDifferences->isChecked();
  // The timer's state stands for the tick's previous one, so toggling either of the other two
  // leaves the blinking undisturbed.
  if (marks != blink_.isActive()) {
    // A tick shows the marks at once; the blinking starts from there.
    marks_showing_ = marks;
    if (marks) {
      blink_.start();
    } else {
      blink_.stop();
    }
  }
  ShowTicks();
}

void GameViewFeature::ShowTicks() {
  ItemScene& scene = form_.Scene();
  scene.SetGameView(mnGameView->isChecked());
  scene.SetGameHueRule(mnFullHue->isChecked() ? GameHueRule::kFull : GameHueRule::kPartial);
  // Takes the blink's phase, not the tick: while ticked, the marks are off for 250 of every 500
  // ms.
  scene.SetGameMarks(marks_showing_);
  form_.Image->Changed();
  form_.Runner().Pump();
  // Comes last because the magnifier is refreshed from the new picture.
  form_.UpdateZoom(scene.MouseX, scene.MouseY);
}

}  // namespace tarvelin
