// SPDX-License-Identifier: MIT
#include "ui/ScaledPictures.h"

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QString>
#include <utility>

#include "ui/BannerPicture.h"
#include "ui/EmbeddedImage.h"

namespace ui {

namespace {

// Before each paint of its label, the picture again if the label's ratio has changed.
class PictureForRatio : public QObject {
 public:
  // The filter is a child of the label, so Qt deletes it with the label and label_ stays valid for
  // every event it sees.
  PictureForRatio(QLabel& Label, std::function<QPixmap(qreal)> Picture)
      : QObject(&Label), label_(Label), picture_(std::move(Picture)) {
    // The first picture is set at once, so the label has its pixmap before any paint.
    Refresh();
  }

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == &label_ && Event->type() == QEvent::Paint) Refresh();
    // False lets the label go on to handle the paint, now with the pixmap just set.
    return false;
  }

 private:
  void Refresh() {
    const qreal ratio = label_.devicePixelRatioF();
    // The picture must carry the ratio it was asked for: one marked 1 on a label at 1.5 would
    // differ again at the next paint and be made anew each time.
    if (label_.pixmap().isNull() || label_.pixmap().devicePixelRatio() != ratio) {
      label_.setPixmap(picture_(ratio));
    }
  }

  QLabel& label_;
  std::function<QPixmap(qreal)> picture_;
};

QPixmap BannerAtRatio(qreal Ratio) {
  if (Ratio == 1.0) return QPixmap::fromImage(EmbeddedImage(QStringLiteral("banner.jpg")));
  return QPixmap::fromImage(DrawBanner(Ratio));
}

}  // namespace

void ShowForRatio(QLabel& Label, std::function<QPixmap(qreal Ratio)> Picture) {
  Label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label.installEventFilter(new PictureForRatio(Label, std::move(Picture)));
}

void ShowBanner(QLabel& Label) {
  ShowForRatio(Label, BannerAtRatio);
}

}  // namespace ui
