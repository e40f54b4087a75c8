#include "calc_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The shared case table of whole passes, run through korvanta-calc: the report line for line,
// the JSON fields text for text and the refusals word for word, as the screens' passes give
// them for the same inputs.
class CalcCasesTest : public QObject {
    Q_OBJECT

private slots:
    void pass_data();
    void pass();
};

Q_DECLARE_METATYPE(QJsonObject)

namespace {

// The arguments of the pass, after a "--" so that no typed text is taken for an option. The
// segment count is typed for "GP" only, as the package screen takes it.
QStringList argumentsOf(const QJsonObject& typed) {
    QStringList arguments{"--"};
    for (const char* box : {"Di", "t", "method", "Lo", "Lp", "stroke"})
        arguments << typed[box].toString();
    if (typed["method"].toString() == "GP" && typed.contains("segments"))
        arguments << typed["segments"].toString();
    return arguments;
}

QString withoutTrailingBlanks(QString line) {
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

} // namespace

void CalcCasesTest::pass_data() {
    QTest::addColumn<QJsonObject>("pass");
    QFile file(KORVANTA_PASSES_FILE);
    if (!file.open(QIODevice::ReadOnly))
        QFAIL(qPrintable("the case table " + file.fileName() + " cannot be read"));
    QJsonParseError error;
    const QJsonDocument table = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        QFAIL(qPrintable(file.fileName() + ": " + error.errorString()));
    const QJsonArray passes = table["passes"].toArray();
    if (passes.isEmpty())
        QFAIL(qPrintable(file.fileName() + " holds no passes"));
    for (const QJsonValue& pass : passes)
        QTest::newRow(qPrintable(pass["name"].toString())) << pass.toObject();
}

void CalcCasesTest::pass() {
    QFETCH(QJsonObject, pass);
    const QString locale = localeForSeparator(pass["separator"].toString("."));
    QVERIFY2(!locale.isEmpty(), "no locale known for the separator of this pass");
    const QStringList arguments = argumentsOf(pass["typed"].toObject());

    if (pass.contains("refusedAt")) {
        const QString message = pass["messages"].toVariant().toStringList().join('\n');
        const CalcRun report = runCalc(arguments, {}, locale);
        QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
        QCOMPARE(QString::fromUtf8(report.err), message + '\n');
        QCOMPARE(report.out, QByteArray());
        QCOMPARE(report.exitCode, 1);

        const CalcRun json = runCalc(QStringList{"--json"} + arguments, {}, locale);
        QVERIFY2(json.failure.isEmpty(), qPrintable(json.failure));
        const QJsonObject refused = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(refused["status"].toString(), QString("refused"));
        QCOMPARE(refused["message"].toString(), message);
        QCOMPARE(json.exitCode, 1);
        return;
    }

    if (pass.contains("report")) {
        const CalcRun report = runCalc(arguments, {}, locale);
        QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
        QCOMPARE(QString::fromUtf8(report.err), QString());
        QStringList expected;
        for (const QJsonValue& line : pass["report"].toArray())
            expected << withoutTrailingBlanks(line.toString());
        QStringList printed = QString::fromUtf8(report.out).split('\n');
        QCOMPARE(printed.takeLast(), QString()); // the line feed after line 46
        QCOMPARE(printed.size(), 46);
        for (qsizetype k = 0; k < expected.size(); ++k)
            QCOMPARE(QString("%1: %2").arg(k + 1).arg(printed.value(k)),
                     QString("%1: %2").arg(k + 1).arg(expected[k]));
        QCOMPARE(printed.size(), expected.size());
        QCOMPARE(report.exitCode, 0);
    }

    if (pass.contains("fields")) {
        const CalcRun json = runCalc(QStringList{"--json"} + arguments, {}, locale);
        QVERIFY2(json.failure.isEmpty(), qPrintable(json.failure));
        const QJsonObject outcome = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(outcome["status"].toString(), QString("ok"));
        const QJsonObject fields = outcome["fields"].toObject();
        const QJsonObject expected = pass["fields"].toObject();
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(it.key() + ": " + fields[it.key()].toObject()["text"].toString(),
                     it.key() + ": " + it.value().toString());
        QCOMPARE(json.exitCode, 0);
    }
}

QTEST_GUILESS_MAIN(CalcCasesTest)
#include "tst_calc_cases.moc"
