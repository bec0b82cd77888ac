// The all-bookings report of a year with 100,000 bookings into a PDF file, against drawing
// the same texts straight onto a QPdfWriter. "ratio" is the report's time over the bare
// drawing; "peak_growth_MB" what the report adds to the process's peak memory beyond the
// rows it has read.
#include "core/Clock.h"
#include "core/DbLocation.h"
#include "printing/PdfSurface.h"
#include "printing/PrintTarget.h"
#include "printing/RecordingSurface.h"
#include "printing/clsPrintAB.h"

#include <QDate>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

namespace {

constexpr int kBookings = 100000;

// Hands every request for a surface the one surface it was given, whatever the flag. It holds only
// a reference, so that surface must outlive the Target.
class Target : public PrintTarget {
public:
    explicit Target(PrintSurface& s) : m_surface(s) {}
    PrintSurface& surface(bool) override { return m_surface; }

private:
    PrintSurface& m_surface;
};

class Fixture {
public:
    static Fixture& instance() {
        static Fixture f;
        return f;
    }
    QString dataFile() const { return m_dir.filePath(QStringLiteral("RiDu.lgr")); }
    QString pdf(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // The texts the report draws, recorded once.
    const QList<RecordedText>& texts() {
        // Records on the first call only; later calls reuse m_texts. A report that records nothing
        // leaves the list empty, so the report would then be run again on each call.
        if (m_texts.isEmpty()) {
            RecordingSurface recording;
            Target target(recording);
            // The same arguments as the timed run below, so the bare drawing gets exactly the
            // texts of the measured report.
            clsPrintAB(target).PrintAB(QStringLiteral("5"), QStringLiteral("0"));
            m_texts = recording.texts();
        }
        return m_texts;
    }

private:
    Fixture() {
        sqlite3* db = nullptr;
        sqlite3_open(dataFile().toUtf8().constData(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE tbBuchungen (ID INTEGER PRIMARY KEY AUTOINCREMENT, DDatum TEXT, "
                     "Betrag TEXT, KontoAusgang TEXT, KontoEingang TEXT, Bemerkungen TEXT, "
                     "BON_Nr TEXT, MWST_Satz TEXT, Buchen TEXT, Eingang TEXT, Ausgang TEXT, "
                     "Misc1 TEXT) STRICT; BEGIN",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO tbBuchungen(DDatum, Betrag, KontoAusgang, KontoEingang, "
                           "Bemerkungen, BON_Nr, MWST_Satz, Buchen, Eingang, Ausgang, Misc1) "
                           "VALUES(?, ?, '1200', '8400', ?, 'BN', '19', '1', ?, ?, '0')",
                           -1, &st, nullptr);
        for (int i = 0; i < kBookings; ++i) {
            const QByteArray date =
                QDate(2026, 1, 1).addDays(i % 365).toString(QStringLiteral("dd.MM.yyyy")).toUtf8();
            // Amounts run from 1,50 to 4997,50; e.g. i = 5000 gives 1 + 5000 % 4997 = 4, so
            // "4,50".
            const QByteArray amount = QByteArray::number(1 + i % 4997) + ",50";
            const QByteArray memo = "Buchung Nummer " + QByteArray::number(i);
            sqlite3_bind_text(st, 1, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, amount.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, memo.constData(), -1, SQLITE_TRANSIENT);
            // Here odd rows are incoming and even rows outgoing; every row has rate 19.
            sqlite3_bind_text(st, 4, i % 2 ? "1" : "0", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 5, i % 2 ? "0" : "1", -1, SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        DbLocation::set(dataFile());
        Clock::setFixed(QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
    }

    QTemporaryDir m_dir;
    QList<RecordedText> m_texts;
};

// The texts straight onto a QPdfWriter: one font per change of appearance, no cursor, no
// data store, no temporary file.
void drawBare(const QList<RecordedText>& texts, const QString& path) {
    QPdfWriter writer(path);
    // 1200 dpi and zero margins make a position in millimetres map straight to device dots through
    // dotsPerMm.
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    // About 47.24 dots per millimetre; e.g. x = 20 mm lands at about 944.9 dots.
    const double dotsPerMm = 1200 / 25.4;
    TextStyle current;
    bool set = false;
    qreal ascent = 0;
    int page = 1;
    for (const RecordedText& t : texts) {
        if (t.text.isEmpty())
            continue;
        // Pages are added one at a time until the writer reaches the text's page, so a jump from
        // page 2 to page 4 leaves page 3 blank.
        while (page < t.page) {
            writer.newPage();
            ++page;
        }
        // A font is built only when the style differs from the one before, so runs of equal style
        // cost a single setFont.
        if (!set || !(t.style == current)) {
            QFont font(t.style.fontName);
            font.setPointSizeF(t.style.size);
            font.setBold(t.style.bold);
            font.setUnderline(t.style.underline);
            painter.setFont(font);
            painter.setPen(t.style.colour ? QColor(Qt::red) : QColor(Qt::black));
            // The ascent is measured against the writer, so it is in device dots; drawText places
            // the baseline at the point, so adding it lowers each text from t.y by its ascent.
            ascent = QFontMetricsF(painter.font(), &writer).ascent();
            current = t.style;
            set = true;
        }
        painter.drawText(QPointF(t.x * dotsPerMm, t.y * dotsPerMm + ascent), t.text);
    }
}

// Peak resident memory in kB since the last reset (Linux).
long peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // E.g. "VmHWM:   123456 kB" becomes "123456 kB" after mid(6) and trimmed, and the first word
    // gives 123456. Without the file or the line the result is 0.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing "5" here resets the peak resident size (VmHWM) to the current one, so the
    // next reading shows only the peak reached after this point.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_AllBookingsReportPdf(benchmark::State& state) {
    Fixture& f = Fixture::instance();
    const QList<RecordedText>& texts = f.texts();
    const auto bareStart = std::chrono::steady_clock::now();
    // The bare drawing is run and timed once, with no repeats.
    drawBare(texts, f.pdf("bare.pdf"));
    const double bare =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - bareStart).count();

    double total = 0;
    std::int64_t runs = 0;
    long growth = 0;
    for (auto _ : state) {
        resetPeak();
        // The baseline is read right after the reset, so memory already held, including the rows
        // the fixture and texts() have read, is left out of the growth.
        const long before = peakKb();
        const auto start = std::chrono::steady_clock::now();
        PdfSurface pdf(f.pdf("report.pdf"));
        Target target(pdf);
        if (!clsPrintAB(target).PrintAB(QStringLiteral("5"), QStringLiteral("0")))
            state.SkipWithError("the report failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Keeps the largest growth seen over all iterations.
        growth = std::max(growth, peakKb() - before);
        ++runs;
    }
    // The page count is the highest page number among the recorded texts.
    int pages = 0;
    for (const RecordedText& t : texts)
        pages = std::max(pages, t.page);
    state.counters["pages"] = pages;
    state.counters["ours_ms"] = total / double(runs) * 1000.0;
    state.counters["bare_ms"] = bare * 1000.0;
    state.counters["ratio"] = total / double(runs) / bare;
    state.counters["peak_growth_MB"] = double(growth) / 1024.0;
}

} // namespace

// Only two iterations are run, each a full report of 100,000 bookings.
BENCHMARK(BM_AllBookingsReportPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
