#pragma once

#include "printing/PrintReport.h"

#include <QList>

// The body the three list reports share: heading with column titles, one row per record
// with a page break after 33 rows on paper, an optional totals line, the footer.
class ListReport : public PrintReport {
public:
    using PrintReport::PrintReport;

protected:
    struct Column {
        QString title;
        int width; // to the next column; the last one has none
    };

    // Draws the whole report from the rows fetched before; false when it stopped on a
    // failure (on paper said in a message, in the preview silently).
    bool DruckeListe(const QString& Text, const QString& DV);
    bool DruckeÜberschrift(const QString& Text);

    // Thrown by a failing step; DruckeListe turns it into its message.
    struct Failure {
        QString description;
    };
    // A step that must succeed: a text the surface refused ends the report.
    void must(bool ok);
    // Prints a cell and advances by its width (none for the last column of a line).
    void cell(const QString& text, int width);

    virtual QString className() const = 0;
    virtual int titleSize() const = 0;
    virtual QList<Column> columns() const = 0;
    virtual void addToSums(const Recordset&) {}
    virtual void printRow(const Recordset& row) = 0;
    virtual void printTotals() {}
};
