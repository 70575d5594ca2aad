/*
 * Sets the process-wide formats, starts outside programs, and prepares captions, progress text and
 * the wait pointer for the windows. Program starts go through the shared process runner, whose
 * waiting state CalistirVeBekle checks first; KomutDosyasiylaCalistir just forwards to it.
 */
#include "core/Programlar.h"

#include "platform/db/Database.h"
#include "platform/sys/Version.h"
#include "platform/text/AppLocale.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QUrl>
#include <cmath>

namespace core {

void BolgeselAyarlariYap()
{
    text::AppLocale::setCurrent(text::AppLocale::mainProgram());
    db::Locale l;
    l.decimal = u'.';
    db::Engine::setLocale(l);
}

sys::RunResult CalistirVeBekle(const QString& program, const QStringList& argumanlar, int zamanAsimiMs)
{
    sys::ProcessRunner& r = sys::processRunner();
    if (program.isEmpty() || r.isWaiting()) return {};
    return r.runAndWait(program, argumanlar, QString(), zamanAsimiMs);
}

sys::RunResult KomutDosyasiylaCalistir(const QString& program, const QStringList& argumanlar, int zamanAsimiMs)
{
    return CalistirVeBekle(program, argumanlar, zamanAsimiMs);
}

bool DosyaAc(const QString& yolVeyaAdres)
{
    if (yolVeyaAdres.isEmpty()) return false;
    return sys::processRunner().openUrl(QUrl::fromUserInput(yolVeyaAdres));
}

QString BaslikaSurumEkle(const QString& baslik, const QString& ek)
{
    // Such a caption comes back unchanged, so `ek` is not added to it either.
    if (baslik.startsWith(u'(')) return baslik;
    return sys::kKonaklikVersion.captionPrefix() + baslik + ek;
}

QString IlerlemeMetni(double kesir, bool tam, const QString& baslik)
{
    int yuzde = static_cast<int>(std::floor(kesir * 100 + 0.5));
    // 0.004 rounds to 0 and shows 1%; 0.456 gives 46%. The fraction is not clamped, so 1.2 gives
    // 120%.
    if (yuzde == 0 && !tam) yuzde = 1;
    QString s = QString::number(yuzde) + u'%';
    if (!baslik.isEmpty()) s += QStringLiteral(" (") + baslik + u')';
    return s;
}

void FareBekle()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void FareNormal()
{
    // Override cursors form a stack; the loop empties it, so one call ends several FareBekle
    // calls.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace core
