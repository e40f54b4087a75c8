#include "exact_compare.h"
#include "selection.h"

#include <QtTest>

using namespace korvanta;

class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void checkTypedValue_data();
    void checkTypedValue();
    void selectTable_data();
    void selectTable();
};

void SelectionTest::checkTypedValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("number");
    const int E = TypedValue::Empty, R = TypedValue::Rejected, A = TypedValue::Accepted;
    QTest::newRow("Di empty") << "" << DiLow << DiHigh << E << 0.0;
    QTest::newRow("Di blank is not empty") << " " << DiLow << DiHigh << R << 0.0;
    QTest::newRow("Di letters") << "abc" << DiLow << DiHigh << R << 0.0;
    QTest::newRow("Di low bound") << "4.2" << DiLow << DiHigh << A << 4.2;
    QTest::newRow("Di high bound") << "127" << DiLow << DiHigh << A << 127.0;
    QTest::newRow("Di below") << "4.19" << DiLow << DiHigh << R << 4.19;
    QTest::newRow("Di above") << "127.01" << DiLow << DiHigh << R << 127.01;
    QTest::newRow("Di comma") << "12,5" << DiLow << DiHigh << A << 12.0;
    QTest::newRow("Di enormous") << "1e999" << DiLow << DiHigh << R << qInf();
    QTest::newRow("t low bound") << "0.2" << tLow << tHigh << A << 0.2;
    QTest::newRow("t high bound") << "14" << tLow << tHigh << A << 14.0;
    QTest::newRow("t within the 15 of the table") << "14.5" << tLow << tHigh << R << 14.5;
}

void SelectionTest::checkTypedValue() {
    QFETCH(QString, text);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, kind);
    QFETCH(double, number);
    const TypedValue value = korvanta::checkTypedValue(text.toStdString(), low, high);
    QCOMPARE(int(value.kind), kind);
    if (kind != TypedValue::Empty)
        COMPARE_EXACT(value.number, number);
}

void SelectionTest::selectTable_data() {
    QTest::addColumn<double>("Di");
    QTest::addColumn<double>("t");
    QTest::addColumn<QString>("tableCode"); // empty: no group fits
    QTest::addColumn<double>("K4");
    QTest::newRow("G1RA corner") << 10.2 << 1.1 << "G1RA" << 1.08;
    QTest::newRow("G1RA thinnest") << 4.2 << 0.2 << "G1RA" << 1.08;
    QTest::newRow("G1RA too thick") << 10.2 << 1.2 << "" << 0.0;
    QTest::newRow("G1RB just above 10.2") << 10.3 << 0.9 << "G1RB" << 1.06;
    QTest::newRow("G1RB top") << 14.2 << 1.0 << "G1RB" << 1.06;
    QTest::newRow("G1RC just above 14.2") << 14.21 << 0.8 << "G1RC" << 1.03;
    QTest::newRow("G1RC top") << 20.4 << 1.0 << "G1RC" << 1.03;
    QTest::newRow("G1RC beyond") << 20.5 << 1.0 << "" << 0.0;
    QTest::newRow("G1 thin wide") << 12.0 << 0.5 << "" << 0.0;
    QTest::newRow("gap 1.1 to 1.25") << 30.0 << 1.2 << "" << 0.0;
    QTest::newRow("G2RA too narrow") << 11.0 << 3.0 << "" << 0.0;
    QTest::newRow("G2RA corner") << 11.2 << 1.25 << "G2RA" << 1.08;
    QTest::newRow("57 takes G2RA first") << 57.0 << 6.0 << "G2RA" << 1.08;
    QTest::newRow("G2RB above 57") << 57.1 << 6.0 << "G2RB" << 1.06;
    QTest::newRow("G2RB top") << 102.0 << 6.0 << "G2RB" << 1.06;
    QTest::newRow("G2RB beyond") << 102.1 << 6.0 << "" << 0.0;
    QTest::newRow("gap 6 to 6.5") << 120.0 << 6.2 << "" << 0.0;
    QTest::newRow("G3RA too narrow") << 63.9 << 8.0 << "" << 0.0;
    QTest::newRow("G3RA corner") << 64.0 << 8.0 << "G3RA" << 1.08;
    QTest::newRow("G3RA never G3RB") << 110.0 << 9.0 << "G3RA" << 1.08;
    QTest::newRow("G3RA reaches 15") << 127.0 << 15.0 << "G3RA" << 1.08;
    QTest::newRow("G3RC corner") << 112.0 << 6.5 << "G3RC" << 1.03;
    QTest::newRow("G3RC top") << 127.0 << 7.0 << "G3RC" << 1.03;
    QTest::newRow("G3RC too narrow") << 111.9 << 7.0 << "" << 0.0;
    QTest::newRow("gap 7 to 8") << 120.0 << 7.5 << "" << 0.0;
}

void SelectionTest::selectTable() {
    QFETCH(double, Di);
    QFETCH(double, t);
    QFETCH(QString, tableCode);
    QFETCH(double, K4);
    const auto selection = korvanta::selectTable(Di, t);
    QCOMPARE(selection.has_value(), !tableCode.isEmpty());
    if (selection) {
        QCOMPARE(QString::fromStdString(selection->tableCode), tableCode);
        COMPARE_EXACT(selection->K4, K4); // the double nearest the decimal
    }
}

QTEST_APPLESS_MAIN(SelectionTest)
#include "tst_selection.moc"
