// Prints the report on the default printer from a file of label texts, one `LabelN=text` line
// per label of the results screen, the text taken verbatim after the first '=' (blanks kept).
// A label the file does not name shows its own name, as on a results screen not yet written.
// Usage: korvanta_print_labels FILE

#include "print_report.h"
#include "qt_printer.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <cstdio>

using namespace korvanta;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvanta_print_labels FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    QHash<QString, QString> labels;
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const int eq = line.indexOf('=');
        if (eq > 0)
            labels.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    QtPrinter printer;
    if (!printReport(printer, [&](const QString& name) { return labels.value(name, name); })) {
        std::fprintf(stderr, "Postoji problem sa stampacem.\n");
        return 1;
    }
    return 0;
}
