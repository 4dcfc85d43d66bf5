// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "app/dialogs/picture_dialog.h"
#include "app/features/client_feature.h"
#include "app/features/dress/dress_window.h"
#include "app/features/dress/wearable_list.h"
#include "app/form/tform1.h"
#include "outfit/client_wardrobe.h"
#include "outfit/dressed_layers.h"
#include "outfit/outfit.h"

namespace tarvelin {

// The dressed paperdoll in the window: "Klient" > "Oblékání…" (Ctrl+D), enabled
// with a client folder, opens the window "Oblékání". While its "Obléknout" is
// ticked the preview, and so the magnifier, show the chosen body dressed in the
// outfit, the artist's item on its layer, as `tarvelin-cli dress` draws it; the
// export and the flat-colour background stay as they are. The last outfit is
// remembered between runs; the tick is not.
class DressFeature : public QObject {
  Q_OBJECT

 public:
  // Adds the menu item to form's "Klient", after client's items, which tell the
  // client folder, its bodies and the skin hue. Both must outlive the feature,
  // which takes its menu item and window away when it goes.
  DressFeature(TForm1& form, ClientFeature& client);
  ~DressFeature() override;

  QAction* mnDress;  // "Oblékání…"
  // The window, or null before it is first opened.
  DressWindow* Window() const { return window_; }

  // The handlers of the menu item and the window's buttons.
  void DressClick();
  void SaveOutfitClick();
  void LoadOutfitClick();

 private:
  // Why the menu item and the window are off without a client folder.
  static QString NeedsClient();
  void RetranslateTexts();
  // A slot that runs handler as the window runs its handlers, so that its
  // errors reach the error box.
  template <typename Handler>
  auto Running(Handler handler) {
    return [this, handler] { form_.Runner().Run([this, handler] { (this->*handler)(); }); };
  }
  // The client or the shown body changed: a new folder's wardrobe is read when
  // the window is open, and the preview follows.
  void FollowClient();
  // mnDress enabled with a client folder, else saying why it is not.
  void EnableMenuItem();
  // Reads the client's wardrobe and gives the window its wearables.
  void ReadWardrobe();
  // The client's files were written: a wardrobe read is read again.
  void ReadWardrobeAgain();
  void ForgetWardrobe();
  // The outfit composed again, shown dressed or undressed as the tick says,
  // its warnings listed, the outfit remembered.
  void Update();
  void ShowDressed();
  void ShowUndressed();
  // The preview's picture while dressed: the dressed preview over the body,
  // the view's own over a flat colour.
  void ComposeShown(TBitmap32& picture) const;
  // Runs change on the scene keeping a flat-colour background that was shown.
  template <typename Change>
  void KeepingBackground(Change&& change);
  void UpdateWarnings();
  void Remember() const;
  void Restore();

  TForm1& form_;
  ClientFeature& client_;
  QPointer<DressWindow> window_;
  // mnDress, which belongs to the menu, which may go first.
  QPointer<QAction> menu_item_;
  // Belongs to the form's preview, which may go first.
  QPointer<LayeredImageView> preview_;
  std::optional<ClientWardrobe> wardrobe_;
  std::optional<WearableList> wearables_;
  // The outfit as last composed, and its layers.
  Outfit outfit_;
  std::optional<DressedLayers> layers_;
  // The preview's own picture, kept while the dressed one replaces it.
  std::function<void(TBitmap32&)> plain_compose_;
  TPictureDialog open_dialog_;
  TPictureDialog save_dialog_;
  QString offered_file_name_;  // the save dialog's name until the user picks one
};

}  // namespace tarvelin
