// SPDX-License-Identifier: MIT
#include "app/features/hue_browser/hue_browser_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvelin {

HueBrowserWindow::HueBrowserWindow(const HueTable& table, QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(table, this),
      delegate_(table, this),
      filter_(new QLineEdit(this)),
      list_(new QListView(this)) {
  setObjectName("HueBrowser");
  filter_->setObjectName("HueFilter");
  RetranslateTexts();
  filter_->setClearButtonEnabled(true);
  list_->setObjectName("HueList");
  list_->setModel(&model_);
  list_->setItemDelegate(&delegate_);
  // Every row has the same height, so the view never asks for thousands of size hints.
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Rows fit the width: a long name is cut short with an ellipsis instead.
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addWidget(filter_);
  layout->addWidget(list_);
  setTabOrder(filter_, list_);
  resize(360, 520);

  connect(filter_, &QLineEdit::textChanged, this, &HueBrowserWindow::FilterChanged);
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { CurrentChanged(current); });
  connect(list_, &QListView::doubleClicked, this, &HueBrowserWindow::Choose);
  filter_->installEventFilter(this);
  list_->installEventFilter(this);
}

void HueBrowserWindow::Open(std::int32_t n) {
  // An open window keeps its rows: its current hue may be the one previewed.
  if (!isVisible()) {
    const QScopedValueRollback quiet(quiet_, true);
    model_.SetFilter(filter_->text());
    SetCurrentRow(model_.RowOf(n));
  }
  show();
  raise();
  activateWindow();
  filter_->setFocus();
  // What the user types next replaces the old filter rather than adding to it.
  // A window not yet active gives the field its focus later, which drops the
  // selection: select again then.
  filter_->selectAll();
  select_filter_on_focus_ = !filter_->hasFocus();
}

std::int32_t HueBrowserWindow::CurrentHue() const {
  return model_.HueAt(list_->currentIndex().row());
}

bool HueBrowserWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ && event->type() == QEvent::FocusIn && select_filter_on_focus_) {
    select_filter_on_focus_ = false;
    QTimer::singleShot(0, filter_, &QLineEdit::selectAll);
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Taken here: the list would also report Enter as an activation.
      Choose(list_->currentIndex());
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // The field hands the moves to the list, so the user can type and move at once.
      if (watched == filter_) {
        QKeyEvent move(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(list_, &move);
        return true;
      }
      break;
    case Qt::Key_Home:
    case Qt::Key_End:
      // Plain Home and End move the field's cursor; with Ctrl they move the list.
      if (watched == filter_ && key->modifiers() == Qt::ControlModifier) {
        QKeyEvent move(key->type(), key->key(), Qt::NoModifier);
        QCoreApplication::sendEvent(list_, &move);
        return true;
      }
      if (watched == list_) {
        SetCurrentRow(key->key() == Qt::Key_Home ? FirstApplicableRow() : LastApplicableRow());
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void HueBrowserWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateTexts();
}

void HueBrowserWindow::RetranslateTexts() {
  setWindowTitle(tr("Odstíny"));
  filter_->setPlaceholderText(tr("Číslo nebo název"));
}

void HueBrowserWindow::closeEvent(QCloseEvent* event) {
  emit Closing();
  QWidget::closeEvent(event);
}

void HueBrowserWindow::FilterChanged() {
  const std::int32_t before = CurrentHue();
  {
    const QScopedValueRollback quiet(quiet_, true);
    model_.SetFilter(filter_->text());
    SetCurrentRow(model_.RowOf(before));
  }
  if (CurrentHue() != 0) return;
  // The hue shown before is filtered out: the first hue that can be applied
  // takes its place, so that Enter applies the best match.
  const int first = FirstApplicableRow();
  if (first >= 0) {
    SetCurrentRow(first);
  } else {
    emit NothingSelected();
  }
}

void HueBrowserWindow::CurrentChanged(const QModelIndex& current) {
  if (quiet_ || !current.isValid()) return;
  emit HueSelected(model_.HueAt(current.row()));
}

void HueBrowserWindow::Choose(const QModelIndex& index) {
  const std::int32_t n = model_.HueAt(index.row());
  if (n != 0 && HueListModel::Applicable(n)) emit HueChosen(n);
}

int HueBrowserWindow::FirstApplicableRow() const {
  for (int row = 0; row < model_.rowCount(); ++row) {
    if (HueListModel::Applicable(model_.HueAt(row))) return row;
  }
  return -1;
}

int HueBrowserWindow::LastApplicableRow() const {
  for (int row = model_.rowCount() - 1; row >= 0; --row) {
    if (HueListModel::Applicable(model_.HueAt(row))) return row;
  }
  return -1;
}

void HueBrowserWindow::SetCurrentRow(int row) {
  const QModelIndex index = model_.index(row, 0);
  list_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  if (index.isValid()) list_->scrollTo(index);
}

}  // namespace tarvelin
