#pragma once

#include "printing/PrintReport.h"

#include <QHash>
#include <QList>

// The body the three list reports share: heading with column titles, one row per record
// with a page break after 33 rows on paper, an optional totals line, the footer.
// The current row of a list report's query, its fields read by name; each name is looked up
// in the query's columns once per report, not once per row.
class ReportRow {
public:
    explicit ReportRow(const QueryCursor& rows) : m_rows(rows) {}
    QString text(const QString& column) const;

private:
    const QueryCursor& m_rows;
    mutable QHash<QString, int> m_columns;
};

class ListReport : public PrintReport {
public:
    using PrintReport::PrintReport;

protected:
    struct Column {
        QString title;
        int width; // to the next column; the last one has none
    };

    // The report's query, run when the list is drawn.
    void setQuery(const QString& sql) { m_sql = sql; }
    // Draws the whole report, stepping once through the query's rows; false when it stopped on a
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
    virtual void addToSums(const ReportRow&) {}
    virtual void printRow(const ReportRow& row) = 0;
    virtual void printTotals() {}
};
