// SPDX-License-Identifier: MIT
// The clock and the dialogs drawn at the scale QT_SCALE_FACTOR sets; CTest runs this once for
// each scale that matters.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/Compositing.h"
#include "support/ClockWindowFixture.h"
#include "support/DialogTestSupport.h"
#include "ui/AboutDialog.h"
#include "ui/BannerPicture.h"
#include "ui/ClockWindow.h"
#include "ui/SettingsDialog.h"

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Shadow = qRgb(128, 128, 128);

// The skin's face keeps green at or below red and blue well up; the colour key (0, 128, 128)
// blended in lifts green above red.
bool IsFaceColour(QRgb Pixel) {
  return Pixel != ui::ColourKey && qGreen(Pixel) <= qRed(Pixel) && qBlue(Pixel) >= 120;
}

// Where a control's edges fall in device pixels: each edge rounds, as the painter's fills do.
QRect DeviceRect(const QRect& Geometry, qreal Ratio) {
  const int left = qRound(Geometry.left() * Ratio), top = qRound(Geometry.top() * Ratio);
  return QRect(QPoint(left, top), QPoint(qRound((Geometry.right() + 1) * Ratio) - 1,
                                         qRound((Geometry.bottom() + 1) * Ratio) - 1));
}

// What the window draws, in device pixels.
QImage Drawn(QWidget& Window) {
  QCoreApplication::processEvents();
  return Window.grab().toImage();
}

class ClockAtThisScale : public test_support::ClockWindowFixture {
 protected:
  std::unique_ptr<ui::TStopWatchFrm> ShownWindow(
      desktop::Compositing Compositor = desktop::Compositing::Absent) {
    auto window = MakeWindow(Compositor);
    window->move(20, 20);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }
};

TEST_F(ClockAtThisScale, IsDrawnAtTheScaleItWasStartedWith) {
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  const auto window = ShownWindow();
  EXPECT_EQ(window->devicePixelRatioF(), scale.isEmpty() ? 1.0 : scale.toDouble());
}

TEST_F(ClockAtThisScale, ShowsNoTealBlendedPixelOnItsSkin) {
  const auto window = ShownWindow();
  const qreal ratio = window->devicePixelRatioF();
  const QImage drawn = Drawn(*window);
  const QRegion shape = window->mask();
  std::vector<QRect> panels;
  for (const ui::PanelButton* panel : {window->StartPanel, window->ResetPanel, window->ClosePanel,
                                       window->Panel1, window->SettingsPanel}) {
    panels.push_back(panel->geometry().adjusted(-1, -1, 1, 1));
  }
  int checked = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QPoint own(int((x + 0.5) / ratio), int((y + 0.5) / ratio));
      if (!shape.contains(own)) continue;
      if (std::any_of(panels.begin(), panels.end(),
                      [own](const QRect& Panel) { return Panel.contains(own); })) {
        continue;
      }
      // The fields' white digits blend with the face alone, keeping green at or below red.
      const QRgb pixel = drawn.pixel(x, y);
      ASSERT_TRUE(pixel != ui::ColourKey && qGreen(pixel) <= qRed(pixel))
          << "at device pixel " << x << "," << y;
      ++checked;
    }
  }
  EXPECT_GT(checked, drawn.width() * drawn.height() / 2);
}

// Where a compositor runs, each device pixel is the face, opaque, or fully clear: no teal at the
// edge, and no half-clear pixel that would let the compositor blend the face with what is below.
TEST_F(ClockAtThisScale, WhereACompositorRunsShowsOnlyOpaqueFaceOrClearPixels) {
  const auto window = ShownWindow(desktop::Compositing::Present);
  const QImage drawn = Drawn(*window).convertToFormat(QImage::Format_ARGB32);
  const QRegion shape = window->mask();
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(drawn.width() - 1, 0), QPoint(0, drawn.height() - 1),
        QPoint(drawn.width() - 1, drawn.height() - 1)}) {
    EXPECT_EQ(drawn.pixel(corner), 0u) << "corner " << corner.x() << "," << corner.y();
  }
  int clear = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QRgb pixel = drawn.pixel(x, y);
      if (qAlpha(pixel) == 0) {
        ++clear;
        continue;
      }
      ASSERT_EQ(qAlpha(pixel), 255) << "at device pixel " << x << "," << y;
      ASSERT_NE(pixel, ui::ColourKey) << "at device pixel " << x << "," << y;
    }
  }
  // The device pixels whose centres lie outside the shape are clear, and no more than those
  // touching no pixel of it.
  int outside = 0;
  const qreal ratio = window->devicePixelRatioF();
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (!shape.contains(QPoint(int((x + 0.5) / ratio), int((y + 0.5) / ratio)))) ++outside;
    }
  }
  EXPECT_GT(clear, 0);
  EXPECT_LE(clear, outside);
}

// A field once drew its piece of the skin without smoothing over the smoothed skin: a step in the
// wave at each field's edge.
TEST_F(ClockAtThisScale, TimeFieldsShowTheSkinsOwnPixelsUpToTheirEdges) {
  const auto window = ShownWindow();
  const std::vector<QLabel*> fields{window->HoursLabel, window->MinutesLabel, window->SecondsLabel,
                                    window->TenthSecondLabel};
  for (QLabel* field : fields) field->setText(QString());
  const QImage withFields = Drawn(*window);
  for (QLabel* field : fields) field->hide();
  EXPECT_TRUE(Drawn(*window) == withFields);
}

TEST_F(ClockAtThisScale, TimeFieldsDrawTheirDigitsAsPlainLabelsWould) {
  const auto window = ShownWindow();
  const std::vector<QLabel*> fields{window->HoursLabel, window->MinutesLabel, window->SecondsLabel,
                                    window->TenthSecondLabel};
  const QStringList texts{"07", "59", "30", "37"};
  for (int i = 0; i < 4; ++i) fields[i]->setText(texts[i]);
  const QImage shown = Drawn(*window);
  const test_support::PlainLabelsInstead plain(*window, fields);
  EXPECT_TRUE(Drawn(*window) == shown);
}

struct EdgeRow {
  const char* Side;
  QPoint Edge;     // the panel's outermost device pixel on this side
  QPoint Outside;  // the device pixel beyond it
  QRgb Colour;
};

// The edge was once a cosmetic line a device pixel inside the panel, the panel's colour outside it.
TEST_F(ClockAtThisScale, RaisedEdgesLieOnThePanelsOutermostDevicePixels) {
  const auto window = ShownWindow();
  const qreal ratio = window->devicePixelRatioF();
  const QImage drawn = Drawn(*window);
  const std::pair<const ui::PanelButton*, QRgb> panels[] = {{window->StartPanel, qRgb(255, 255, 0)},
                                                            {window->ResetPanel, qRgb(0, 255, 0)}};
  for (const auto& [panel, colour] : panels) {
    SCOPED_TRACE(panel->objectName().toStdString());
    const QRect device = DeviceRect(panel->geometry(), ratio);
    const QPoint middle = device.center();
    const EdgeRow rows[] = {
        {"top", {middle.x(), device.top()}, {middle.x(), device.top() - 1}, White},
        {"left", {device.left(), middle.y()}, {device.left() - 1, middle.y()}, White},
        {"bottom", {middle.x(), device.bottom()}, {middle.x(), device.bottom() + 1}, Shadow},
        {"right", {device.right(), middle.y()}, {device.right() + 1, middle.y()}, Shadow},
    };
    for (const EdgeRow& row : rows) {
      SCOPED_TRACE(row.Side);
      EXPECT_EQ(drawn.pixel(row.Edge), row.Colour);
      EXPECT_TRUE(IsFaceColour(drawn.pixel(row.Outside)));
    }
    // Inside the edge, the panel's own colour.
    const int edge = std::max(1, int(std::floor(ratio)));
    EXPECT_EQ(drawn.pixel(device.left() + edge, middle.y()), colour);
    EXPECT_EQ(drawn.pixel(middle.x(), device.bottom() - edge), colour);
  }
}

// The minimize mark once sat three pixels below the middle at 1x and read as "_".
TEST_F(ClockAtThisScale, MinimizeMarkIsCentredOnItsPanel) {
  const auto window = ShownWindow();
  const qreal ratio = window->devicePixelRatioF();
  const QImage drawn = Drawn(*window);
  const QRect device = DeviceRect(window->Panel1->geometry(), ratio);
  double ink = 0, rows = 0;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      const double weight = std::max(0, 128 - qGray(drawn.pixel(x, y)));
      ink += weight * (y + 0.5);
      rows += weight;
    }
  }
  ASSERT_GT(rows, 0);
  const double middle = device.top() + device.height() / 2.0;
  EXPECT_NEAR(ink / rows, middle, 0.5 * ratio + 0.5);
}

TEST_F(ClockAtThisScale, APositionKeptAtScaleOneShowsTheWholeClockOnTheScreen) {
  StoreValue("Left", "443");
  StoreValue("Top", "343");
  const auto window = MakeWindow();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " on a screen of "
                                      << screen.width() << " x " << screen.height();
  if (screen.contains(QRect(QPoint(443, 343), frame.size()))) {
    EXPECT_EQ(frame.topLeft(), QPoint(443, 343));
  }
}

// The banner is shown pixel for pixel as drawn for the device, not a 1x picture scaled up.
TEST(DialogsAtThisScale, ShowTheBannerDrawnForTheDevicePixels) {
  test_support::RecordingShellExecute shell;
  ui::TfrmAbout about(nullptr, shell);
  ui::TSWSettingsForm settings(nullptr, shell);
  for (QDialog* dialog : {static_cast<QDialog*>(&about), static_cast<QDialog*>(&settings)}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    const qreal ratio = dialog->devicePixelRatioF();
    auto* banner = dialog->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(banner, nullptr);
    const QImage picture = banner->pixmap().toImage();
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.size(), QSize(int(std::ceil(ui::BannerSize.width() * ratio)),
                                    int(std::ceil(ui::BannerSize.height() * ratio))));
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    const QImage drawn = Drawn(*dialog);
    // Where a banner's edge falls inside a device pixel, the painter may place it a device pixel
    // either way; there its last row and column may be cut.
    const QRect placed =
        DeviceRect(QRect(banner->mapTo(dialog, QPoint(0, 0)), ui::BannerSize), ratio);
    const QRect inner = placed.intersected(drawn.rect()).adjusted(1, 1, -1, -1);
    int fewestDiffering = inner.width() * inner.height();
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        int differing = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
          for (int x = inner.left(); x <= inner.right(); ++x) {
            differing +=
                drawn.pixel(x, y) != picture.pixel(x - placed.left() - dx, y - placed.top() - dy);
          }
        }
        fewestDiffering = std::min(fewestDiffering, differing);
      }
    }
    EXPECT_EQ(fewestDiffering, 0);
    dialog->hide();
  }
}

TEST(DialogsAtThisScale, ShowTheirButtonGlyphsDrawnForTheDevicePixels) {
  test_support::RecordingShellExecute shell;
  ui::TfrmAbout about(nullptr, shell);
  ui::TSWSettingsForm settings(nullptr, shell);
  for (const QPushButton* button : {about.BitBtn1, settings.OKBitBtn, settings.CancelBitBtn}) {
    SCOPED_TRACE(button->objectName().toStdString());
    const qreal ratio = button->devicePixelRatioF();
    const QPixmap glyph = button->icon().pixmap(button->iconSize(), ratio);
    EXPECT_EQ(glyph.size(), QSize(int(std::ceil(button->iconSize().width() * ratio)),
                                  int(std::ceil(button->iconSize().height() * ratio))));
  }
}

// Run with two screens of different ratios (CTest's ui_scale_tests.two_screens).
TEST_F(ClockAtThisScale, MovedToAScreenOfAnotherRatioDrawsTheSkinForItsDevicePixels) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio()) {
    GTEST_SKIP() << "needs two screens of different device pixel ratios";
  }
  const auto window = ShownWindow();
  window->windowHandle()->setScreen(screens[1]);
  window->move(screens[1]->geometry().topLeft() + QPoint(20, 20));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == screens[1]; }));
  const qreal ratio = screens[1]->devicePixelRatio();
  ASSERT_EQ(window->devicePixelRatioF(), ratio);

  const std::vector<QLabel*> fields{window->HoursLabel, window->MinutesLabel, window->SecondsLabel,
                                    window->TenthSecondLabel};
  for (QLabel* field : fields) field->setText(QString());
  const QImage withFields = Drawn(*window);
  EXPECT_EQ(withFields.devicePixelRatio(), ratio);
  EXPECT_EQ(window->Image2->pixmap().devicePixelRatio(), ratio);
  for (QLabel* field : fields) field->hide();
  EXPECT_TRUE(Drawn(*window) == withFields);
}

// Run with two screens of different ratios (CTest's ui_scale_tests.two_screens).
TEST(DialogsAtThisScale, MovedToAScreenOfAnotherRatioDrawTheBannerForItsDevicePixels) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio()) {
    GTEST_SKIP() << "needs two screens of different device pixel ratios";
  }
  test_support::RecordingShellExecute shell;
  ui::TfrmAbout dialog(nullptr, shell);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.windowHandle()->setScreen(screens[1]);
  dialog.move(screens[1]->geometry().topLeft() + QPoint(20, 20));
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.screen() == screens[1]; }));
  const QImage drawn = Drawn(dialog);
  EXPECT_EQ(drawn.devicePixelRatio(), screens[1]->devicePixelRatio());
  EXPECT_EQ(dialog.Image1->pixmap().devicePixelRatio(), screens[1]->devicePixelRatio());
}

}  // namespace
