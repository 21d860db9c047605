// SPDX-License-Identifier: MIT
#include "ui/ScaledPictures.h"

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QString>

#include "ui/BannerPicture.h"
#include "ui/EmbeddedImage.h"

namespace ui {

namespace {

QPixmap BannerAtRatio(qreal Ratio) {
  if (Ratio == 1.0) return QPixmap::fromImage(EmbeddedImage(QStringLiteral("banner.jpg")));
  return QPixmap::fromImage(DrawBanner(Ratio));
}

// Before each paint of its label, the banner again if the label's ratio has changed.
class BannerForRatio : public QObject {
 public:
  explicit BannerForRatio(QLabel& Label) : QObject(&Label), label_(Label) { Refresh(); }

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == &label_ && Event->type() == QEvent::Paint) Refresh();
    return false;
  }

 private:
  void Refresh() {
    const qreal ratio = label_.devicePixelRatioF();
    if (label_.pixmap().isNull() || label_.pixmap().devicePixelRatio() != ratio) {
      label_.setPixmap(BannerAtRatio(ratio));
    }
  }

  QLabel& label_;
};

}  // namespace

void ShowBanner(QLabel& Label) {
  Label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label.installEventFilter(new BannerForRatio(Label));
}

}  // namespace ui
