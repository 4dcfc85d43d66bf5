// SPDX-License-Identifier: MIT
#include "app/features/hue_sheet_feature.h"

#include <QFile>
#include <QGuiApplication>

#include "app/features/feature_menus.h"
#include "base/error.h"
#include "base/work_threads.h"
#include "files/file_name.h"
#include "files/png/png_writer.h"
#include "sheet/hue_list.h"
#include "sheet/item_sheet.h"
#include "sheet/sheet_layout.h"

namespace tarvelin {

namespace {

// Shows the wait cursor while it lives: a large sheet takes a while.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

HueSheetFeature::HueSheetFeature(TForm1& form)
    : QObject(&form), form_(form), save_action_(new QAction("Uložit list odstínů…", &form)) {
  save_action_->setObjectName("mnSaveHueSheet");
  AddToFileMenu(*form_.mnFile, save_action_);
  connect(save_action_, &QAction::triggered, this, &HueSheetFeature::Save);
  // The menu is the only way to the item, so its state need only be right when it opens.
  connect(form_.mnFile, &QMenu::aboutToShow, this, [this] { save_action_->setEnabled(CanSave()); });
  save_action_->setEnabled(CanSave());
  file_dialog_.kind = PictureDialogKind::kSave;
  file_dialog_.title = "Uložit list odstínů";
  file_dialog_.filters = {{"PNG (*.png)", "*.png"}};
}

HueSheetFeature::~HueSheetFeature() { delete save_action_; }

bool HueSheetFeature::CanSave() const {
  return form_.Scene().ItemLoaded() && form_.Hues().HuesLoaded();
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
  if (form_.btnBlend->text() == "Transparent") {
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
  const std::optional<std::vector<std::int32_t>> hues =
      ParseHueList(question.hue_list.toStdString(), SheetMaxHue(form_.Hues()), error);
  if (!hues) throw Error(error);

  const RenderOptions state = SheetState();
  file_dialog_.initial_dir = QFile::decodeName(ExtractFilePath(state.item_file).c_str());
  file_dialog_.file_name =
      QFile::decodeName(ChangeFileExt(ExtractFileName(state.item_file), "_sheet.png").c_str());
  if (!form_.Dialogs().Execute(file_dialog_)) return;
  const std::string out_file = QFile::encodeName(file_dialog_.file_name).toStdString();

  const int count = static_cast<int>(hues->size());
  const int columns = question.columns > 0 ? question.columns : DefaultSheetColumns(count);
  const WaitCursor wait;
  const TBitmap32 sheet = DrawItemSheet(state, form_.Hues(), form_.Scene().Bitmap32List(), *hues,
                                        columns, DefaultJobs());
  WritePngFile(sheet, out_file, PngChannels::kRgb);
}

}  // namespace tarvelin
