// SPDX-License-Identifier: MIT
#include "app/features/hue_sheet_feature.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <system_error>
#include <utility>

#include "app/features/feature_menus.h"
#include "app/file_names.h"
#include "base/error.h"
#include "base/work_threads.h"
#include "files/png/png_writer.h"
#include "sheet/hue_list.h"
#include "sheet/item_sheet.h"
#include "sheet/sheet_layout.h"
#include "sheet/tile_sheet.h"

namespace tarvelin {

HueSheetFeature::HueSheetFeature(TForm1& form)
    : QObject(&form), form_(form), save_action_(new QAction(&form)) {
  save_action_->setObjectName("mnSaveHueSheet");
  AddToFileMenu(*form_.mnFile, save_action_);
  connect(save_action_, &QAction::triggered, this, &HueSheetFeature::Save);
  // The menu is the only way to the item, so its state need only be right when it opens.
  connect(form_.mnFile, &QMenu::aboutToShow, this, [this] { save_action_->setEnabled(CanSave()); });
  save_action_->setEnabled(CanSave());
  file_dialog_.kind = PictureDialogKind::kSave;
  file_dialog_.filters = {{QString(), "*.png"}};
  RetranslateTexts();
  connect(&form, &TForm1::LanguageChanged, this, &HueSheetFeature::RetranslateTexts);
}

HueSheetFeature::~HueSheetFeature() {
  if (drawing_) {
    // The sheet is finished rather than left half-written.
    drawing_.reset();
    QGuiApplication::restoreOverrideCursor();
  }
  delete save_action_;
}

void HueSheetFeature::RetranslateTexts() {
  save_action_->setText(tr("Uložit list odstínů…"));
  file_dialog_.title = tr("Uložit list odstínů");
  file_dialog_.filters[0].description = tr("PNG (*.png)");
}

bool HueSheetFeature::CanSave() const {
  return !drawing_ && form_.Scene().ItemLoaded() && form_.Hues().HuesLoaded();
}

RenderOptions HueSheetFeature::SheetState() const {
  const ItemScene& scene = form_.Scene();
  RenderOptions state;
  state.item_file = scene.ItemFile();
  state.offset_x = scene.OffsetX();
  state.offset_y = scene.OffsetY();
  state.opacity = 255 - form_.TrackBar->value();
  state.body = scene.BodyIndex();
  state.game_view = scene.GameView();
  state.full_hue = scene.GameRule() == GameHueRule::kFull;
  return state;
}

void HueSheetFeature::Save() {
  form_.Runner().Run([this] { SaveSheet(); });
}

void HueSheetFeature::SaveSheet() {
  if (!CanSave()) return;
  // Each tile ticks "Partial hue", which the switch to Transparent unticks.
  if (form_.BlendCaption() == TDrawMode::dmTransparent) {
    throw Error(
        "The hue sheet ticks \"Partial hue\", which the Transparent draw mode unticks; "
        "switch to Blend first");
  }
  HueSheetQuestion question = question_;
  question.max_hue = SheetMaxHue(form_.Hues());
  if (!form_.Dialogs().AskHueSheet(question)) return;
  // Kept even when the list is bad, so that the next showing can mend it.
  question_ = question;
  std::string error;
  std::optional<std::vector<std::int32_t>> hues =
      ParseHueList(question.hue_list.toStdString(), SheetMaxHue(form_.Hues()), error);
  if (!hues) throw Error(error);

  const RenderOptions state = SheetState();
  file_dialog_.initial_dir = FolderOfFile(state.item_file);
  file_dialog_.file_name = RenamedFile(state.item_file, "_sheet.png");
  if (!form_.Dialogs().Execute(file_dialog_)) return;
  const std::string out_file = CoreFileName(file_dialog_.file_name);

  const int count = static_cast<int>(hues->size());
  const int columns = question.columns > 0 ? question.columns : DefaultSheetColumns(count);
  // Its text is drawn here, on the window's thread, as Qt's text wants.
  std::vector<TBitmap32> labels = DrawTileLabels(HueLabels(form_.Hues(), *hues), kBodyWidth);
  // A sheet of many hues takes seconds: it is drawn and written beside the
  // window, which stays responsive, from copies of what it reads.
  auto draw = [state, table = form_.Hues(), bodies = form_.Scene().Bitmap32List(),
               labels = std::move(labels), list = std::move(*hues), columns, out_file] {
    const std::vector<TBitmap32> tiles =
        DrawItemSheetTiles(state, table, bodies, list, DefaultJobs());
    WritePngFile(ComposeTileSheet(tiles, labels, columns), out_file, PngChannels::kRgb);
  };
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  try {
    // A copy of draw: should no thread start, this one draws.
    drawing_ = std::make_unique<BackgroundTask>([this, draw] {
      const auto finish = qScopeGuard([this] {
        QMetaObject::invokeMethod(
            this, [this] { Finish(); }, Qt::QueuedConnection);
      });
      draw();
    });
  } catch (const std::system_error&) {
    // No thread to be had: drawn here, the window waiting.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    draw();
  }
}

void HueSheetFeature::Finish() {
  const std::unique_ptr<BackgroundTask> drawing = std::move(drawing_);
  QGuiApplication::restoreOverrideCursor();
  form_.Runner().Run([&] { drawing->Wait(); });
}

}  // namespace tarvelin
