#ifndef SHEET_GEOMETRY_H
#define SHEET_GEOMETRY_H

#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QString>

// Checks what the user sees of the sheet in a shown window: every label of
// every column is visible with a positive size at least its minimum, lies
// inside its column widget, its question left of its answer, and the rows go
// down the column without overlapping; the columns that hold rows stand left
// to right inside the sheet without overlapping. Returns the first fault
// found, or an empty text; meant for QTRY_COMPARE(sheetLayoutFault(w), "").
inline QString sheetLayoutFault(const QMainWindow &window)
{
    auto where = [](const QLabel *label) {
        const QRect r = label->geometry();
        return QStringLiteral("\"%1\" at %2,%3 %4x%5")
            .arg(label->text())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    auto labelFault = [&](const QLabel *label, const QWidget *column) -> QString {
        if (!label)
            return QStringLiteral("a cell holds no label");
        if (label->parentWidget() != column)
            return where(label) + QStringLiteral(" is not a child of its column");
        if (!label->isVisible())
            return where(label) + QStringLiteral(" is not visible");
        const QSize minimum = label->minimumSizeHint().expandedTo(QSize(1, 1));
        if (label->width() < minimum.width() || label->height() < minimum.height())
            return where(label) + QStringLiteral(" is smaller than its minimum");
        if (!column->rect().contains(label->geometry()))
            return where(label) + QStringLiteral(" lies outside its column");
        return {};
    };
    auto labelAt = [](const QFormLayout *layout, int row, QFormLayout::ItemRole role) {
        const QLayoutItem *item = layout->itemAt(row, role);
        return item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
    };

    const auto *sheet = window.findChild<const QWidget *>(QStringLiteral("scrollAreaWidgetContents"));
    const QWidget *previousColumn = nullptr;
    for (int k = 1; k <= 5; ++k) {
        const auto *layout = window.findChild<const QFormLayout *>(QStringLiteral("formLayout_col%1").arg(k));
        const QWidget *column = layout->parentWidget();
        if (layout->rowCount() == 0)
            continue;
        const QString name = QStringLiteral("column %1: ").arg(k);
        if (!column->isVisible() || column->width() <= 0 || column->height() <= 0
            || !sheet->rect().contains(column->geometry()))
            return name + QStringLiteral("not shown inside the sheet");
        if (previousColumn && previousColumn->geometry().right() >= column->geometry().left())
            return name + QStringLiteral("overlaps the column on its left");
        previousColumn = column;

        int bottomOfRowAbove = -1;
        for (int row = 0; row < layout->rowCount(); ++row) {
            const QLabel *question = labelAt(layout, row, QFormLayout::LabelRole);
            const QLabel *answer = labelAt(layout, row, QFormLayout::FieldRole);
            for (const QLabel *label : {question, answer}) {
                const QString fault = labelFault(label, column);
                if (!fault.isEmpty())
                    return name + QStringLiteral("row %1: ").arg(row) + fault;
            }
            if (question->geometry().right() >= answer->geometry().left())
                return name + QStringLiteral("row %1: question does not end left of its answer").arg(row);
            const QRect rowRect = question->geometry() | answer->geometry();
            if (rowRect.top() <= bottomOfRowAbove)
                return name + QStringLiteral("row %1 overlaps the row above").arg(row);
            bottomOfRowAbove = rowRect.bottom();
        }
    }
    return {};
}

#endif // SHEET_GEOMETRY_H
