/*
 * Holds the state every report shares and forwards drawing to the surface picked by chooseSurface.
 * Until that call m_surface is null, so moveTo, put and openPage must come after it.
 */
#include "printing/PrintReport.h"

#include "core/Clock.h"
#include "core/QueryCursor.h"
#include "core/clsDatabase.h"
#include "printing/PrintSurface.h"
#include "printing/PrintTarget.h"

PrintReport::PrintReport(PrintTarget& target)
    : m_db(std::make_unique<clsDatabase>()), m_target(target) {}

PrintReport::~PrintReport() = default;

void PrintReport::chooseSurface(const QString& DV) {
    m_surface = &m_target.surface(isPreview(DV));
}

void PrintReport::fetch(const QString& sql) {
    m_sql = sql;
    m_rs = m_db->GetDB(QStringLiteral("A"), m_sql);
}

std::unique_ptr<QueryCursor> PrintReport::openRows() {
    return m_db->cursor(m_sql);
}

void PrintReport::moveTo(int xMm, int yMm) {
    m_surface->setCurrentPosition(xMm, yMm);
}

bool PrintReport::put(const QString& text) {
    return m_surface->print(text);
}

bool PrintReport::openPage() {
    // The empty text opens the document; the font name is set afterwards, so the result reflects
    // only the opening.
    const bool opened = put(QString());
    m_surface->setFontName(QStringLiteral("Arial"));
    return opened;
}

QString PrintReport::currentYear() {
    return QString::number(Clock::today().year());
}

int PrintReport::currentMonth() {
    return Clock::today().month();
}
