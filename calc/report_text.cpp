#include "report_text.h"

#include "print_report.h"
#include "result_fields.h"

#include <QHash>

namespace korvanta::calc {

std::string reportText(const Design& design, const Outcome& outcome,
                       std::string_view decimalSeparator) {
    const Pass pass = passOf(design, outcome);
    QHash<QString, QString> labels;
    for (const ResultField& field : resultFields()) {
        labels.insert(QString::fromLatin1(field.captionLabel), QString::fromUtf8(field.caption));
        labels.insert(QString::fromLatin1(field.valueLabel),
                      QString::fromStdString(fieldText(field, pass, decimalSeparator)));
    }
    const LabelText labelText = [&labels](const QString& label) { return labels.value(label); };

    std::string text;
    for (const ReportLine& line : reportTemplate()) {
        QString printed = composeLine(line, labelText);
        qsizetype kept = printed.size();
        while (kept > 0 && printed[kept - 1] == u' ')
            --kept;
        printed.truncate(kept);
        text += printed.toStdString();
        text += '\n';
    }
    return text;
}

} // namespace korvanta::calc
