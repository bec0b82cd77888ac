#pragma once

#include "evaluations/VatFormFigures.h"

#include <QDialog>
#include <QStringList>

// The figures of the VAT advance return form for one period, read-only, with a button that
// copies the field lines to the clipboard. Fixed size; Escape and "Schließen" close it.
class VatFormDialog final : public QDialog {
    Q_OBJECT
public:
    VatFormDialog(const QString& periodTitle, const VatFormFigures::Figures& figures,
                  QWidget* parent = nullptr);

    // Opens the dialog (window-modal, deleted when closed) for the period last chosen on the
    // VAT return panel, with figures read now; without a period it asks for one.
    static void showForPeriod(const QString& period, QWidget* parent);

    // The text the copy button puts on the clipboard.
    QString clipboardText() const { return m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

protected:
    bool event(QEvent* event) override;

private:
    QStringList m_lines;
};
