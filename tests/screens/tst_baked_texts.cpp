#include "baked_text.h"
#include "design.h"
#include "frmSplash.h"
#include "program.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

using namespace korvanta;

namespace {

// Font files that the process has opened and mapped: FreeType maps each face it loads.
QStringList mappedFontFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read /proc/self/maps)")};
    QStringList fonts;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
        if (line.contains('/') && (path.endsWith(".ttf") || path.endsWith(".otf") ||
                                   path.endsWith(".pfb") || path.endsWith(".ttc")))
            fonts << path;
    }
    return fonts;
}

QList<QLabel*> labelsOf(QWidget* form) {
    return form->findChildren<QLabel*>();
}

} // namespace

// The splash screen's labels as the build drew them: shown on the screen they were drawn for,
// equal there to what the labels draw themselves, and never shown where they would differ.
class BakedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void firstFrameLoadsNoFont(); // first: before any test of this process draws a text
    void bakedEqualsLive();
    void onlyOnTheBakedScreen_data();
    void onlyOnTheBakedScreen();
    void refusedForAnotherLabel_data();
    void refusedForAnotherLabel();
    void changedTextDrawsItself();
};

void BakedTextsTest::firstFrameLoadsNoFont() {
    Program program;
    QWidget* splash = &program.screens.show<frmSplash>();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QVERIFY(!splash->grab().isNull());
    QCOMPARE(mappedFontFiles(), QStringList{});
}

void BakedTextsTest::bakedEqualsLive() {
    Program program;
    QWidget* splash = &program.screens.show<frmSplash>();
    const QList<QLabel*> labels = labelsOf(splash);
    QCOMPARE(labels.size(), 10);
    QList<QRect> baked;
    for (QLabel* label : labels) {
        QVERIFY2(label->findChild<QObject*>("bakedPainter"), qPrintable(label->objectName()));
        baked << label->geometry();
    }
    const QImage shown = splash->grab().toImage();

    for (QLabel* label : labels) {
        delete label->findChild<QObject*>("bakedPainter");
        design::fitToText(label);
    }
    for (int k = 0; k < labels.size(); ++k)
        QCOMPARE(labels[k]->geometry(), baked[k]);
    QCOMPARE(splash->grab().toImage(), shown);
}

void BakedTextsTest::onlyOnTheBakedScreen_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("texts");
    QTest::newRow("the build's screen") << "frmSplash" << 96.0 << 1.0 << 10;
    QTest::newRow("larger system fonts") << "frmSplash" << 120.0 << 1.0 << 0;
    QTest::newRow("smaller system fonts") << "frmSplash" << 72.0 << 1.0 << 0;
    QTest::newRow("dense screen") << "frmSplash" << 96.0 << 2.0 << 0;
    QTest::newRow("fractional scaling") << "frmSplash" << 96.0 << 1.25 << 0;
    QTest::newRow("a form with none") << "frmprvi" << 96.0 << 1.0 << 0;
}

void BakedTextsTest::onlyOnTheBakedScreen() {
    QFETCH(QString, form);
    QFETCH(double, dpi);
    QFETCH(double, ratio);
    QFETCH(int, texts);
    const std::vector<BakedText> baked = bakedTexts(form, dpi, ratio);
    QCOMPARE(int(baked.size()), texts);
    for (const BakedText& t : baked)
        QCOMPARE(t.pixels.size(), t.geometry.size());
}

void BakedTextsTest::refusedForAnotherLabel_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("as baked") << "";
    QTest::newRow("text") << "text";
    QTest::newRow("font") << "font";
    QTest::newRow("ink") << "ink";
    QTest::newRow("ground") << "ground";
}

void BakedTextsTest::refusedForAnotherLabel() {
    QFETCH(QString, change);
    const std::vector<BakedText> baked = bakedTexts("frmSplash", bakedDpi, 1.0);
    QVERIFY(!baked.empty());
    const BakedText& b = baked.front();
    QWidget parent;
    QLabel label(b.text, &parent);
    QFont font;
    QVERIFY(font.fromString(b.font));
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, b.ink);
    palette.setColor(QPalette::Window, b.ground);
    if (change == "text")
        label.setText(b.text + "!");
    if (change == "font") {
        font.setPointSizeF(font.pointSizeF() + 1);
        label.setFont(font);
    }
    if (change == "ink")
        palette.setColor(QPalette::WindowText, Qt::red);
    if (change == "ground")
        palette.setColor(QPalette::Window, Qt::white);
    label.setPalette(palette);
    const QRect before(1, 2, 3, 4);
    label.setGeometry(before);

    const bool shown = showBaked(&label, b);
    QCOMPARE(shown, change.isEmpty());
    QCOMPARE(label.geometry(), shown ? b.geometry : before);
    QCOMPARE(label.findChild<QObject*>("bakedPainter") != nullptr, shown);
}

// A label whose text changes after it was placed draws the new text itself.
void BakedTextsTest::changedTextDrawsItself() {
    Program program;
    QWidget* splash = &program.screens.show<frmSplash>();
    auto* version = program.control<QLabel>("frmSplash", "lblVersion");
    const QImage baked = version->grab().toImage();
    version->setText("Version 9.9.9");
    const QImage drawn = version->grab().toImage();
    version->setText("Version 1.0.0");
    QCOMPARE(version->grab().toImage(), baked);
    QVERIFY(drawn != baked);
    QVERIFY(splash->isVisible());
}

QTEST_MAIN(BakedTextsTest)
#include "tst_baked_texts.moc"
