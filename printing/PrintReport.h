#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class clsDatabase;
class PrintSurface;
class PrintTarget;
class QueryCursor;
class Recordset;

// What the four reports share: their data-access object (created with the report, gone with
// it), the query and its rows, the position cursor in millimetres and the surface.
class PrintReport {
public:
    explicit PrintReport(PrintTarget& target);
    virtual ~PrintReport();
    PrintReport(const PrintReport&) = delete;
    PrintReport& operator=(const PrintReport&) = delete;

    static constexpr std::uint32_t black = 0x00000000;
    static constexpr std::uint32_t red = 0x000000FF;

protected:
    // "1" is the preview, anything else the printer.
    static bool isPreview(const QString& DV) { return DV == QLatin1String("1"); }
    void chooseSurface(const QString& DV);
    // Runs a query; without rows when it failed (the data store has said why).
    void fetch(const QString& sql);
    // Runs `m_sql` for reading its rows front to back, none held; none when it failed (the
    // data store has said why). The cursor ends with the next data access of this report.
    std::unique_ptr<QueryCursor> openRows();
    PrintSurface& surface() { return *m_surface; }
    void moveTo(int xMm, int yMm);
    // Prints at the current position; false when the surface refused.
    bool put(const QString& text);
    // Opens the page: an empty text (which opens the document on the printer), font Arial.
    bool openPage();

    static QString currentYear();
    static int currentMonth();

    QString m_sql;
    std::unique_ptr<Recordset> m_rs;
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;

private:
    std::unique_ptr<clsDatabase> m_db;
    PrintTarget& m_target;
    PrintSurface* m_surface = nullptr;
};
