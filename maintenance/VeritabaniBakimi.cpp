#include "maintenance/VeritabaniBakimi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>
#include <sqlite3.h>

#include "core/Klasorler.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "maintenance/Yedekleme.h"
#include "platform/db/Internal.h"
#include "platform/db/Schema.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/TopluYerlestirme.h"
#include "platform/sys/ZipArsiv.h"

namespace maintenance {

namespace {

// One sqlite3 handle on exactly one file, closed with the scope.
class Dosya {
public:
    Dosya(const QString& yol, int bayrak)
    {
        if (sqlite3_open_v2(QFile::encodeName(yol).constData(), &db_, bayrak, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        // A file another program is writing for a moment is waited for.
        sqlite3_busy_timeout(db_, 5000);
        // The indexes use the program's own collation: without it SQLite
        // could neither check nor rebuild them.
        db::detail::registerFunctions(db_);
    }
    ~Dosya() { sqlite3_close(db_); }
    Dosya(const Dosya&) = delete;
    Dosya& operator=(const Dosya&) = delete;

    explicit operator bool() const { return db_ != nullptr; }
    bool calistir(const QByteArray& sql) { return db_ && sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The first column of every row; nullopt-like empty list plus `ok` false on an error.
    QStringList sutun(const QByteArray& sql, bool* ok = nullptr)
    {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        bool iyi = db_ && sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr) == SQLITE_OK;
        int rc = SQLITE_DONE;
        while (iyi && (rc = sqlite3_step(st)) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        if (rc != SQLITE_DONE) iyi = false;
        sqlite3_finalize(st);
        if (ok) *ok = iyi;
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

QString damga() { return sys::clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

QByteArray tirnakla(const QString& ad) { return '"' + ad.toUtf8().replace('"', "\"\"") + '"'; }

}  // namespace

namespace {

// `ek`: further open flags (SQLITE_OPEN_NOFOLLOW).
bool saglam(const QString& yol, int ek)
{
    Dosya d(yol, SQLITE_OPEN_READONLY | ek);
    bool ok = false;
    const QStringList r = d.sutun("PRAGMA integrity_check", &ok);
    return ok && r == QStringList{QStringLiteral("ok")};
}

}  // namespace

bool DosyaSaglam(const QString& yol) { return saglam(yol, 0); }

namespace {

// Copies every table that can still be read into a new file beside the
// damaged one (`yol` as the program names it, `gercek` as resolved without
// a link); its name, or "".
QString yenidenKur(const QString& yol, const QString& gercek)
{
    const QString yeni = sys::createOwnerOnlyTempFile(yol);
    if (yeni.isEmpty()) return {};
    {
        Dosya hedef(yeni, SQLITE_OPEN_READWRITE);
        Dosya kaynak(gercek, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW);
        bool ok = false;
        const QStringList tablolar =
            kaynak.sutun("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'", &ok);
        const QStringList tanimlar =
            kaynak.sutun("SELECT sql FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'", &ok);
        if (!hedef || !kaynak || tablolar.isEmpty() || tablolar.size() != tanimlar.size()) {
            QFile::remove(yeni);
            return {};
        }
        const QByteArray ek = "ATTACH DATABASE '" + QFile::encodeName(gercek).replace('\'', "''") + "' AS eski";
        hedef.calistir(ek);
        hedef.calistir("BEGIN");
        for (int i = 0; i < tablolar.size(); ++i) {
            hedef.calistir(tanimlar.at(i).toUtf8());
            // A table whose pages are lost keeps whatever rows came before
            // them, each under its own number: a record is known by it (a
            // copy of the program still open saves by it).
            const QByteArray t = tirnakla(tablolar.at(i));
            QByteArray kolonlar;
            for (const QString& k : kaynak.sutun("SELECT name FROM pragma_table_info('" + tablolar.at(i).toUtf8().replace('\'', "''")
                                                 + "')"))
                kolonlar += (kolonlar.isEmpty() ? "" : ",") + tirnakla(k);
            if (kolonlar.isEmpty()
                || !hedef.calistir("INSERT INTO main." + t + " (rowid," + kolonlar + ") SELECT rowid," + kolonlar + " FROM eski." + t))
                hedef.calistir("INSERT INTO main." + t + " SELECT * FROM eski." + t);
        }
        // The largest number each table ever gave stays given (its newest
        // rows may have been deleted before the damage).
        hedef.calistir("UPDATE main.sqlite_sequence SET seq = max(seq, coalesce((SELECT e.seq FROM eski.sqlite_sequence e "
                       "WHERE e.name = main.sqlite_sequence.name), 0))");
        hedef.calistir("INSERT INTO main.sqlite_sequence(name, seq) SELECT e.name, e.seq FROM eski.sqlite_sequence e "
                       "WHERE NOT EXISTS (SELECT 1 FROM main.sqlite_sequence m WHERE m.name = e.name) "
                       "AND EXISTS (SELECT 1 FROM main.sqlite_master t WHERE t.type='table' AND t.name = e.name)");
        // The program makes no views or triggers: only the indexes go over.
        for (const QString& sql : kaynak.sutun("SELECT sql FROM sqlite_master WHERE type='index' AND sql IS NOT NULL"))
            hedef.calistir(sql.toUtf8());
        hedef.calistir("COMMIT");
        hedef.calistir("DETACH DATABASE eski");
    }
    if (!DosyaSaglam(yeni)) {
        QFile::remove(yeni);
        return {};
    }
    return yeni;
}

}  // namespace

QList<BakimDosyasi> BakimDosyalari()
{
    QList<BakimDosyasi> out;
    const QString sabit = core::SabitDbYolu();
    if (QFileInfo(sabit).isFile())
        out.append({QString(), QStringLiteral("STARTUP.MDB"), sabit, core::StartupSablonunuHazirla()});
    QStringList yillar;
    const int n = core::YilKlasorleriListele(yillar);
    for (int i = 1; i <= n && i < yillar.size(); ++i) {
        const QString yol = sys::resolvePath(core::YilKlasoru(yillar.at(i)) + QStringLiteral("/KONAKLIK.MDB"));
        if (QFileInfo(yol).isFile()) out.append({yillar.at(i), QStringLiteral("KONAKLIK.MDB"), yol, core::YilSablonunuHazirla()});
    }
    return out;
}

OnarimSonucu DosyayiOnar(const QString& yol)
{
    OnarimSonucu s;
    const QString ad = QFileInfo(yol).fileName();
    // Only the program's own file: a link at its name or at a folder above
    // it (to a file anywhere) is left alone and named. SQLite opens the
    // name as resolved now, refusing a link put on its way since.
    const QString gercek = sys::reachedWithoutLink(yol) ? QFileInfo(yol).canonicalFilePath() : QString();
    if (gercek.isEmpty()) {
        s.mesaj = QStringLiteral("'%1' dosyası ya da bulunduğu klasörlerden biri bir bağlantı (ya da düz bir dosya "
                                 "değil); onarılmadı, olduğu gibi bırakıldı.")
                      .arg(QDir::toNativeSeparators(yol));
        return s;
    }
    if (saglam(gercek, SQLITE_OPEN_NOFOLLOW)) {
        Dosya d(gercek, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
        s.tamam = d.calistir("VACUUM");
        if (!s.tamam) s.mesaj = QStringLiteral("'%1' dosyası sıkıştırılamadı.").arg(ad);
        return s;
    }
    s.yeniden = true;
    const QString yeni = yenidenKur(yol, gercek);
    if (yeni.isEmpty()) {
        s.mesaj = QStringLiteral("'%1' dosyası onarılamadı.").arg(ad);
        return s;
    }
    const QString bozuk = yol + u'.' + damga() + QStringLiteral(".BOZUK");
    // The damaged file keeps a second name first (a complete copy where the
    // file system has no hard links) and the repaired one then replaces it
    // in one step: at no moment is the name without a file.
    if (!sys::linkOrCopy(yol, bozuk) || !sys::placeTempFile(yeni, yol).isEmpty()) {
        QFile::remove(yeni);
        s.mesaj = QStringLiteral("'%1' dosyasının onarılmış hali yerine konamadı.").arg(ad);
        return s;
    }
    s.tamam = true;
    return s;
}

bool TablolariKarsilastir(const QString& yol, const QString& sablon, QString* neden)
{
    if (!QFileInfo(sablon).isFile() || !QFileInfo(yol).isFile()) return false;
    const QString fark = db::shapeDifference(yol, sablon);
    if (neden) *neden = fark;
    return fark.isEmpty();
}

QList<BakimYedegi> BakimYedekleri(const BakimDosyasi& dosya)
{
    QList<BakimYedegi> out;
    const QString klasor = sys::resolvePath(core::KurumVeriKlasoru() + QStringLiteral("/YEDEK"));
    for (const YedekSatiri& y : YedekleriListele(klasor)) {
        const auto ad = ArsivAdiniCoz(y.ad);
        if (!ad || ad->arj) continue;
        if (!dosya.yil.isEmpty() && ad->ogretimYili != dosya.yil) continue;
        if (!sys::zipEntryNames(y.yol).contains(dosya.ad, Qt::CaseInsensitive)) continue;
        out.append({y.ad, y.yol, y.tarih});
    }
    return out;  // the listing is newest first already
}

QString YedektenYukle(const BakimDosyasi& dosya, const QString& arsivYolu)
{
    QString neden;
    const auto calisma = YedekCalismasi::Baslat(YedekIsi::GeriYukleme, &neden);
    if (!calisma) return neden;
    const sys::Fd ac = calisma->acilanKlasoruAc();
    if (!ac.valid()) return QStringLiteral("Geri yükleme için çalışma klasörü hazırlanamadı.");
    const sys::ZipResult z = sys::unzipInto(arsivYolu, ac.get(), calisma->klasor() + QStringLiteral("/AC"), {dosya.ad});
    if (!z.ok) return QStringLiteral("YEDEKLER GERİ ALINAMADI.");
    if (z.files.isEmpty()) return QStringLiteral("Bozuk Dosya Yedek İçerisinde Bulunamadı.");
    const Sonuc s =
        GeriYuklemeYerlestir(*calisma, z.files, dosya.yil.isEmpty() ? core::oturum().OgretimYili : dosya.yil);
    return s.ok ? QString() : s.mesaj;
}

}  // namespace maintenance
