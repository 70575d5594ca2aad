#include "core/VeriDosyalari.h"

#include "core/Degerler.h"
#include "core/Guncelleme.h"
#include "core/Hata.h"
#include "core/KullanimKilidi.h"
#include "core/Oturum.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/Tarih.h"
#include "core/YilAktarimKaydi.h"
#include "platform/sys/ByteLock.h"
#include "platform/sys/Clock.h"
#include "platform/sys/DirEntries.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SysError.h"
#include "platform/sys/TopluYerlestirme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace core {

namespace {

struct Tutamaklar {
    db::Database yil;
    bool yilAcik = false;
    bool yilArsiv = false;
    db::Database sabit;
    bool sabitAcik = false;
};

Tutamaklar& t()
{
    static Tutamaklar x;
    return x;
}

bool arsivIstendi(const QString& bayrak)
{
    return bayrak == QStringLiteral("A");
}

void programKlasorunuTazele()
{
    const QString kok = sys::DataRoot::path();
    if (!kok.isEmpty()) oturum().ProgramKlasoru = kok;
}

void hataGoster(qint64 numara, const QString& aciklama)
{
    sys::msgBox(QStringLiteral("Veri Dosyalarınız açılırken hata oluştu!") + u'\n' + QStringLiteral("Hata: (") +
                    QString::number(numara) + QStringLiteral(") ") + aciklama,
                sys::vbCritical);
}

// Stops the work when the data root the program started on is gone: it is
// never made again empty under the same name (the next start would offer the
// first-user set-up to whoever comes).
void veriKlasoruGerekli()
{
    const QString kok = oturum().ProgramKlasoru;
    if (kok.isEmpty() || !QFileInfo(kok).isDir())
        throw sys::SysError(sys::SysError::PathNotFound,
                            QStringLiteral("Veri klasörü bulunamadı: ") + QDir::toNativeSeparators(kok));
    YarimKalanIslemleriTamamla();
    KullanimKilitleriniTut();
    // A restore or a roll-over of another process renaming its files: its
    // use locks keep every copy out, but lock files deleted from outside
    // would let this one in while a file takes its new name or is put
    // back, and what it saved there would be in no file afterwards. Looked
    // at after this copy's own holds are taken: the placing that started
    // before them finds them when it looks at its locks next.
    if (sys::placingAtWork(kok))
        throw db::Error(db::err::OpenedExclusively,
                        QStringLiteral("Veri dosyaları şu an başka bir programda geri yükleniyor ya da yeni yıla "
                                       "aktarılıyor; o iş bitene kadar açılamaz. Biraz sonra yeniden deneyiniz."));
}

QString dosyaAdlari(const QStringList& yollar)
{
    QStringList adlar;
    for (const QString& y : yollar) adlar << QFileInfo(y).fileName();
    return adlar.join(QStringLiteral(", "));
}

QString dosyaYollari(const QStringList& yollar)
{
    QStringList l;
    for (const QString& y : yollar) l << QDir::toNativeSeparators(y);
    return l.isEmpty() ? QStringLiteral("Kayıttaki") : l.join(QStringLiteral(", "));
}

// Whether the program's file `yol` is to be made: true when nothing is
// there. A file or folder on its way this user may not reach (a clerk not
// yet in the group that shares the data root) is no missing file: the want
// of rights is told as such, naming what is in the way and its owner, and
// nothing is made in its place.
bool yapilacak(const QString& yol)
{
    if (QFileInfo(yol).isFile()) return false;
    if (const QString engel = sys::erisimEngeli(yol); !engel.isEmpty()) throw db::Error(db::err::CannotOpen, engel);
    return true;
}

// A copy of the template, owner-only, followed by its upgrade. The copy is
// made under a name of its own beside the target and takes the real name
// only once it is complete, so a failed upgrade never leaves a half-made
// database under the real name, and several processes starting together do
// not trip over each other: when another process has made the file in the
// meantime, its file is kept and ours goes.
void sablondanYap(const QString& sablon, const QString& hedef, void (*guncelle)(const QString&))
{
    const auto yapilamadi = [&](const QString& neden) {
        return QStringLiteral("%1 şablondan oluşturulamadı: %2").arg(QDir::toNativeSeparators(hedef), neden);
    };
    const QString gecici = sys::createOwnerOnlyTempFile(hedef);
    if (gecici.isEmpty() || !sys::copyFileContent(sablon, gecici)) {
        if (!gecici.isEmpty()) QFile::remove(gecici);
        throw sys::SysError(sys::SysError::PathFileAccess, yapilamadi(QStringLiteral("şablon kopyalanamadı")));
    }
    const auto temizle = [&] {
        db::Engine::closeFile(gecici);
        QFile::remove(gecici);
    };
    try {
        guncelle(gecici);
    } catch (const db::Error& e) {
        temizle();
        throw db::Error(e.number(), yapilamadi(e.description()));
    } catch (const IslemIptal& e) {
        temizle();
        throw db::Error(e.numara(), yapilamadi(e.aciklama()));
    } catch (...) {
        temizle();
        throw;
    }
    db::Engine::closeFile(gecici);
    if (!sys::renameNoReplace(gecici, hedef)) {
        QFile::remove(gecici);
        if (!QFileInfo(hedef).isFile())
            throw sys::SysError(sys::SysError::PathFileAccess, yapilamadi(QStringLiteral("dosya yazılamadı")));
    }
}

void yilGuncelle(const QString& yol)
{
    YilMdb_YeniAlanEkle(yol);
}

void sabitGuncelle(const QString& yol)
{
    SabitMdb_Guncelle(yol);
}

// The dated copies the placings left beside the files (".ONCEKI"): in the
// data root and in every year folder, plain files only.
QStringList oncekiKopyalar(const QString& kok)
{
    QStringList out;
    const auto ekle = [&](const QString& klasor) {
        for (const QString& ad : QDir(klasor).entryList({QStringLiteral("*.ONCEKI")}, QDir::Files | QDir::NoSymLinks, QDir::Name))
            out << QDir::toNativeSeparators(klasor + u'/' + ad);
    };
    ekle(kok);
    static const QRegularExpression kod(QStringLiteral("^\\d{1,9}$"));
    for (const QString& k : QDir(kok).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        if (!kod.match(k).hasMatch()) continue;
        const QString veri = sys::resolvePath(kok + u'/' + k + QStringLiteral("/Data"));
        if (!QFileInfo(veri).isDir() || QFileInfo(veri).isSymLink()) continue;
        for (const QString& y : QDir(veri).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
            if (OgretimYiliGecerlimi(y)) ekle(veri + u'/' + y);
    }
    return out;
}

// The work folders of backups and restores that were stopped half way (a
// restore's hold the unpacked databases, with the users' password hashes),
// in every institution's YEDEK folder: a folder under the program's own
// temporary name whose maker has ended goes whole, never through a link.
// One that fails a check is left alone and named in the log.
void yarimKalanCalismaKlasorleri(const QString& kok)
{
    static const QRegularExpression kod(QStringLiteral("^\\d{1,9}$"));
    for (const QString& k : QDir(kok).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        if (!kod.match(k).hasMatch()) continue;
        const QString veri = sys::resolvePath(kok + u'/' + k + QStringLiteral("/Data"));
        const QString yedek = sys::resolvePath(veri + QStringLiteral("/YEDEK"));
        // YEDEK opened once, level by level from the data root without
        // following a link; all below is done through that descriptor.
        const sys::Fd klasor(sys::openFolderWithin(kok, yedek));
        if (!klasor.valid()) {
            if (errno != ENOENT)
                qWarning("'%s' ya da üstündeki bir klasör bir bağlantı ya da klasör değil; içindeki yarım kalmış "
                         "çalışma klasörlerine dokunulmadı.",
                         qUtf8Printable(yedek));
            continue;
        }
        for (const QByteArray& girdi : sys::folderEntriesAt(klasor.get())) {
            const QString ad = QFile::decodeName(girdi);
            if (!sys::isProgramTempName(ad)) continue;
            // Work folders (and what stands under their names instead), and
            // the lock files a kill left without their folder.
            struct stat st {};
            if (!ad.endsWith(QStringLiteral(".lck"))
                && (::fstatat(klasor.get(), girdi.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
                    || !(S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode))))
                continue;
            switch (sys::removeStaleTempFolderAt(klasor.get(), ad)) {
            case sys::StaleFolder::Removed:
                qInfo("Yarım kalmış bir işlemin çalışma klasörü silindi: %s/%s", qUtf8Printable(yedek), qUtf8Printable(ad));
                break;
            case sys::StaleFolder::Refused:
                qWarning("'%s/%s' yarım kalmış bir çalışma klasörünün ya da kilidinin adını taşıyor, ama bağlantı ya "
                         "da beklenen türde değil, ya da silinemedi; olduğu gibi bırakıldı.",
                         qUtf8Printable(yedek), qUtf8Printable(ad));
                break;
            case sys::StaleFolder::Kept:
                break;
            }
        }
    }
}

// A record that cannot be acted on: the clerk may set it aside (under a
// dated name, nothing else changes) and use the files as they are; else
// nothing is opened. `kenaraKoy` does the setting aside ("" when it failed).
void kayitKenaraSor(const QString& kayit, const QString& neden, const std::function<QString(const QString&)>& kenaraKoy)
{
    const QString kok = oturum().ProgramKlasoru;
    const QStringList kopyalar = oncekiKopyalar(kok);
    QString soru = neden + QStringLiteral("\r\n\r\nKayıt tarihli bir adla kenara konup veri dosyaları oldukları gibi "
                                          "açılsın mı? Bu durumda yarım kalan işlem tamamlanmaz ve geri alınmaz.");
    soru += kopyalar.isEmpty()
        ? QStringLiteral("\r\n\r\nDosyaların '.ONCEKI' uzantılı önceki hâllerinden hiçbiri bulunamadı.")
        : QStringLiteral("\r\n\r\nDosyaların önceki hâlleri şu kopyalarda duruyor:\r\n") + kopyalar.join(QStringLiteral("\r\n"));
    const auto reddet = [&] {
        return sys::SysError(sys::SysError::PathFileAccess,
                             neden + QStringLiteral(" Veri dosyaları bu durumda açılmaz; kayıt %1 dosyasında duruyor.")
                                         .arg(QDir::toNativeSeparators(kayit)));
    };
    if (sys::msgBox(soru, sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2) != sys::vbYes) throw reddet();
    const QString yeni = kenaraKoy(sys::clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (yeni.isEmpty()) throw reddet();
    qInfo("Yarım kalmış işlemin kaydı kenara kondu: %s", qUtf8Printable(yeni));
}

// The record of a roll-over kept by older versions in the year's folder is
// no longer acted on: it is shown to the clerk, who may set it aside.
void eskiYilAktarimKaydi(const QString& ogretimYili)
{
    const QString kayit = EskiYilAktarimKaydiYolu(ogretimYili);
    struct stat st {};
    if (kayit.isEmpty() || ::lstat(QFile::encodeName(kayit).constData(), &st) != 0) return;
    kayitKenaraSor(kayit,
                   QStringLiteral("%1 yılı için yarım kalmış bir yıl aktarımının kaydı (%2) bulundu; bu kayıt "
                                  "programın önceki bir sürümüne ait olduğu için işlenemez.")
                       .arg(ogretimYili, QDir::toNativeSeparators(kayit)),
                   [&](const QString& damga) {
                       const QString yeni = kayit + u'.' + damga + QStringLiteral(".KENARDA");
                       return sys::renameNoReplace(kayit, yeni) ? yeni : QString();
                   });
}

QString yilKlasoruHazirla(const QString& ogretimYili)
{
    veriKlasoruGerekli();
    if (!OgretimYiliGecerlimi(ogretimYili))
        throw sys::SysError(sys::SysError::PathNotFound, QStringLiteral("Geçersiz öğretim yılı: ") + ogretimYili);
    const QString klasor = sys::makeFolder(YilKlasoru(ogretimYili));
    if (klasor.isEmpty()) {
        const int neden = errno;
        // A folder there that this user may not enter, or one he may not make in.
        yapilacak(YilKlasoru(ogretimYili) + QStringLiteral("/KONAKLIK.MDB"));
        throw sys::SysError(sys::SysError::PathNotFound,
                            QStringLiteral("Klasör oluşturulamadı: %1 (%2)")
                                .arg(QDir::toNativeSeparators(YilKlasoru(ogretimYili)), sys::hataNedeni(neden)));
    }
    // A roll-over an older version left half done is shown to the clerk.
    eskiYilAktarimKaydi(ogretimYili);
    // A roll-over, move or restore stopped midway leaves its temporary
    // files; they go when the folder is first opened here, unless a run
    // of some process is still at them.
    static QSet<QString> bakilan;
    if (!bakilan.contains(klasor)) {
        bakilan.insert(klasor);
        for (const QString& ad : sys::removeStaleTempFiles(klasor))
            qInfo("Yarım kalmış bir işlemin geçici dosyası silindi: %s/%s", qUtf8Printable(klasor), qUtf8Printable(ad));
    }
    return klasor;
}

}  // namespace

sys::PlacingRules YerlestirmeKurallari()
{
    sys::PlacingRules k;
    // The database files the program replaces as one: the settings database
    // in the data root, a year's two files in <code>/Data/<year>/. A name is
    // taken only as the program itself finds that file now: one that differs
    // from it only in letter case names another file, which the program
    // never opens.
    k.targetAllowed = [](const QString& yol) {
        const QStringList p = yol.split(u'/');
        const auto ad = [](const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; };
        static const QRegularExpression kod(QStringLiteral("^\\d{1,9}$"));
        QString dosya;
        if (p.size() == 1 && ad(p[0], "Startup.mdb"))
            dosya = QStringLiteral("Startup.mdb");
        else if (p.size() == 4 && kod.match(p[0]).hasMatch() && ad(p[1], "Data") && OgretimYiliGecerlimi(p[2])
                 && (ad(p[3], "KONAKLIK.MDB") || ad(p[3], "ARSIV.MDB")))
            dosya = p[0] + QStringLiteral("/Data/") + p[2] + u'/' + p[3].toUpper();
        else
            return false;
        const QString kok = sys::resolvePath(oturum().ProgramKlasoru);
        return sys::resolvePath(kok + u'/' + dosya) == kok + u'/' + yol;
    };
    // A restore or a roll-over is for one institution: its year files and
    // the settings database, never another institution's files.
    k.strayTarget = [](const QStringList& hedefler) {
        QString kurum;
        for (const QString& h : hedefler) {
            if (!h.contains(u'/')) continue;
            const QString kod = h.section(u'/', 0, 0);
            if (kurum.isEmpty()) kurum = kod;
            if (kod != kurum) return h;
        }
        return QString();
    };
    k.noteAllowed = YilAktarimNotuGecerli;
    k.afterPlaced = YilAktarimNotunuUygula;
    return k;
}

void YarimKalanIslemleriTamamla()
{
    const QString kok = oturum().ProgramKlasoru;
    if (kok.isEmpty()) return;
    // A stopped placing finished or undone: the work of its run is over.
    bool bitti = false;
    if (sys::placingJournalExists(kok)) {
        const QString kayit = kok + u'/' + sys::placingJournalName();
        const auto r = sys::recoverPlacing(kok, YerlestirmeKurallari());
        bitti = r && (r->completed || r->restored);
        const bool aktarim = r && !r->note.isEmpty();
        const QString islem = aktarim ? QStringLiteral("yıl aktarımı") : QStringLiteral("geri yükleme");
        const QString hedefler = r ? dosyaYollari(r->targets) : QString();
        if (r && r->noLocks)
            throw sys::SysError(
                sys::SysError::PathFileAccess,
                QStringLiteral("Yarım kalmış bir %1 var; kaydı %2 dosyasında duruyor. %3 Bu klasörde işlem ne "
                               "tamamlanabilir ne de geri alınabilir; %4 dosyaları karışık hâlde olabileceği için "
                               "açılmaz.")
                    .arg(islem, QDir::toNativeSeparators(kayit), sys::noFileLocksMessage(r->problem), hedefler));
        if (r && r->noAccess)
            throw sys::SysError(
                sys::SysError::PathFileAccess,
                QStringLiteral("Yarım kalmış bir %1 var, ancak veri klasörüne yazılamıyor ('%2'): işlem ne "
                               "tamamlanabilir ne de geri alınabilir. %3 dosyaları karışık hâlde olabileceği için "
                               "açılmaz. Klasöre yazılabildiğinde program işlemi tamamlayacak ya da geri alacaktır; "
                               "kayıt %4 dosyasında duruyor.")
                    .arg(islem, QDir::toNativeSeparators(r->problem), hedefler, QDir::toNativeSeparators(kayit)));
        if (r && r->refused)
            kayitKenaraSor(kayit,
                           QStringLiteral("Yarım kalmış bir işlemin kaydı (%1) geçersiz: '%2' programın kendi "
                                          "dosyalarından biri değil ya da beklenen türde değil. Kayda göre hiçbir "
                                          "dosya değiştirilmedi.")
                               .arg(QDir::toNativeSeparators(kayit), QDir::toNativeSeparators(r->problem)),
                           [&](const QString& damga) { return sys::setPlacingJournalAside(kok, damga); });
        else if (r && !r->problem.isEmpty())
            kayitKenaraSor(kayit,
                           QStringLiteral("Yarım kalmış bir %1 ne tamamlanabildi ne de geri alınabildi: '%2' "
                                          "dosyası beklenen hâlinde değil.%3")
                               .arg(islem, QDir::toNativeSeparators(r->problem),
                                    r->afterProblem.isEmpty() ? QString() : QStringLiteral(" (") + r->afterProblem + u')'),
                           [&](const QString& damga) { return sys::setPlacingJournalAside(kok, damga); });
        else if (r && r->completed)
            sys::msgBox(aktarim ? QStringLiteral("Yarım kalmış bir yıl aktarımı tamamlandı: %1 yerine kondu ve yılın sabit "
                                                 "bilgileri yazıldı.")
                                      .arg(dosyaAdlari(r->targets))
                                : QStringLiteral("Yarım kalmış bir geri yükleme tamamlandı: %1 dosyaları yedekteki "
                                                 "hâlleriyle yerine kondu. Önceki hâlleri yanlarında '.ONCEKI' uzantılı "
                                                 "kopyalar olarak duruyor.")
                                      .arg(dosyaAdlari(r->targets)),
                        sys::vbInformation);
        else if (r)
            sys::msgBox(aktarim ? QStringLiteral("Yarım kalmış bir yıl aktarımı geri alındı: %1 aktarımdan önceki hâline "
                                                 "döndürüldü, sabit bilgiler değiştirilmedi. Aktarımı yeniden "
                                                 "yapabilirsiniz.%2")
                                      .arg(dosyaAdlari(r->targets),
                                           r->afterProblem.isEmpty() ? QString() : QStringLiteral(" (") + r->afterProblem + u')')
                                : QStringLiteral("Yarım kalmış bir geri yükleme geri alındı: %1 dosyaları geri yüklemeden "
                                                 "önceki hâllerine döndürüldü. Geri yüklemeyi yeniden yapabilirsiniz.")
                                      .arg(dosyaAdlari(r->targets)),
                        sys::vbInformation);
    }
    // The settings database and the files beside it are written under
    // temporary names in the data root too.
    static QSet<QString> bakilan;
    if (!bakilan.contains(kok)) {
        bakilan.insert(kok);
        for (const QString& ad : sys::removeStaleTempFiles(kok))
            qInfo("Yarım kalmış bir işlemin geçici dosyası silindi: %s/%s", qUtf8Printable(kok), qUtf8Printable(ad));
        yarimKalanCalismaKlasorleri(kok);
    } else if (bitti) {
        yarimKalanCalismaKlasorleri(kok);
    }
}

db::Database& YilDb() { return t().yil; }
bool YilDbAcik() { return t().yilAcik && t().yil.isOpen(); }
bool YilDbArsivMi() { return YilDbAcik() && t().yilArsiv; }
db::Database& SabitDb() { return t().sabit; }
bool SabitDbAcik() { return t().sabitAcik && t().sabit.isOpen(); }

QString SabitDbYolu()
{
    return sys::resolvePath(oturum().ProgramKlasoru + QStringLiteral("/Startup.mdb"));
}

QString StartupSablonYolu()
{
    return sys::resolvePath(oturum().ProgramKlasoru + QStringLiteral("/Startup.mdx"));
}

QString YilSablonYolu()
{
    return sys::resolvePath(oturum().ProgramKlasoru + QStringLiteral("/KONAKLIK.mdx"));
}

QString YilDbYolu(const QString& arsivBayragi, const QString& ogretimYili)
{
    return sys::resolvePath(YilKlasoru(ogretimYili) + u'/' +
                            (arsivIstendi(arsivBayragi) ? QStringLiteral("ARSIV.MDB") : QStringLiteral("KONAKLIK.MDB")));
}

QString YilDbYolu(const QString& arsivBayragi)
{
    return YilDbYolu(arsivBayragi, oturum().OgretimYili);
}

QString StartupSablonunuHazirla()
{
    veriKlasoruGerekli();
    const QString yol = StartupSablonYolu();
    sema::SablonYaz(yol, sema::StartupSablonu());
    return yol;
}

QString YilSablonunuHazirla()
{
    veriKlasoruGerekli();
    const QString yol = YilSablonYolu();
    sema::SablonYaz(yol, sema::YilSablonu());
    return yol;
}

db::Database YilVeritabaniAc(const QString& arsivBayragi, const QString& ogretimYili)
{
    yilKlasoruHazirla(ogretimYili);
    const QString normal = YilDbYolu(QString(), ogretimYili);
    const QString arsiv = YilDbYolu(QStringLiteral("A"), ogretimYili);
    const bool arsivMi = arsivIstendi(arsivBayragi);
    if (!arsivMi && yapilacak(normal)) sablondanYap(YilSablonunuHazirla(), normal, yilGuncelle);
    if (yapilacak(arsiv)) sablondanYap(YilSablonunuHazirla(), arsiv, yilGuncelle);
    return db::Database::open(arsivMi ? arsiv : normal);
}

db::Database YilVeritabaniAc(const QString& arsivBayragi)
{
    return YilVeritabaniAc(arsivBayragi, oturum().OgretimYili);
}

db::Database SabitVeritabaniAc()
{
    veriKlasoruGerekli();
    const QString yol = SabitDbYolu();
    if (yapilacak(yol)) sablondanYap(StartupSablonunuHazirla(), yol, sabitGuncelle);
    return db::Database::open(yol);
}

void VeriDosyalariniAc(int mod, const QString& arsivBayragi)
{
    programKlasorunuTazele();
    try {
        if (mod == kYilVeritabani || mod == kIkisi) {
            t().yilAcik = false;
            db::Database yeni = YilVeritabaniAc(arsivBayragi);
            t().yil = yeni;
            t().yilArsiv = arsivIstendi(arsivBayragi);
            t().yilAcik = true;
        }
        if ((mod == kSabitVeritabani || mod == kIkisi) && !SabitDbAcik()) {
            t().sabitAcik = false;
            t().sabit = SabitVeritabaniAc();
            t().sabitAcik = true;
        }
    } catch (const db::Error& e) {
        hataGoster(e.number(), e.description());
    } catch (const sys::SysError& e) {
        hataGoster(e.number(), e.text());
    } catch (const IslemIptal&) {
        // the upgrade has shown its own box
    }
}

void VeriDosyalariniKapat(int mod)
{
    if (mod == kYilVeritabani || mod == kIkisi) {
        if (t().yil.isOpen()) t().yil.close();
        t().yil = db::Database();
        t().yilAcik = false;
        t().yilArsiv = false;
    }
    if (mod == kSabitVeritabani || mod == kIkisi) {
        if (t().sabit.isOpen()) t().sabit.close();
        t().sabit = db::Database();
        t().sabitAcik = false;
    }
}

bool YilDosyasiniGuncelle(const QString& arsivBayragi, bool* reddedildi)
{
    if (!OgretimYiliGecerlimi(oturum().OgretimYili)) return false;
    const QString yol = YilDbYolu(arsivBayragi);
    // A file this program may not open (a later release's layout, one it
    // may not reach for want of rights) is no failure of a routine: the
    // cause is told once, as it is, and nothing opens on the file.
    const auto reddet = [&](const QString& neden) {
        sys::msgBox(neden + QStringLiteral("\r\n\r\n%1 öğretim yılının dosyaları üzerinde hiçbir ekran açılmaz.")
                                .arg(oturum().OgretimYili),
                    sys::vbCritical);
        if (reddedildi) *reddedildi = true;
        return false;
    };
    if (!QFileInfo(yol).isFile()) {
        if (const QString engel = sys::erisimEngeli(yol); !engel.isEmpty()) return reddet(engel);
        return true;
    }
    // The shared handle is closed first: the upgrade may rebuild tables
    // under it, and the screens reopen the file when they need it.
    if (YilDbAcik()) VeriDosyalariniKapat(kYilVeritabani);
    try {
        YilMdb_YeniAlanEkle(yol);
        return true;
    } catch (const db::Error& e) {
        if (e.number() == db::err::UnknownLayout || e.number() == db::err::CannotOpen) return reddet(e.description());
        GenelHata(e.number(), e.description() + QStringLiteral(" (") + QDir::toNativeSeparators(yol) + u')',
                  QStringLiteral("YilMdb_YeniAlanEkle"), true);
    } catch (const IslemIptal&) {
        // the stage has shown its own box; the file stays as it was
    }
    return false;
}

bool YilDosyalariniGuncelle(bool* reddedildi)
{
    if (!OgretimYiliGecerlimi(oturum().OgretimYili)) return false;
    bool tamam = true;
    bool red = false;
    for (const QString& bayrak : {QString(), QStringLiteral("A")}) {
        try {
            tamam = YilDosyasiniGuncelle(bayrak, &red) && tamam;
        } catch (const IslemIptal&) {
            return false;  // Cancel in the error box: the other file is left too
        }
        if (red) break;  // said once: the year is not opened
    }
    if (reddedildi) *reddedildi = red;
    return tamam;
}

bool YilKlasoruVarmi(const QString& ogretimYili)
{
    // A folder without a year file (one a stopped roll-over had just made)
    // holds no year.
    const QString klasor = sys::resolvePath(YilKlasoru(ogretimYili));
    return QFileInfo(sys::resolvePath(klasor + QStringLiteral("/KONAKLIK.MDB"))).isFile()
        || QFileInfo(sys::resolvePath(klasor + QStringLiteral("/ARSIV.MDB"))).isFile();
}

void SabitBilgileriOku()
{
    Oturum& o = oturum();
    KorunanAdim(QStringLiteral("SabitBilgileriOku"), HataSonrasi::Devam, [&] {
        db::Database v = SabitDbAcik() ? SabitDb() : SabitVeritabaniAc();
        db::Recordset rs = v.query(QStringLiteral("SELECT * FROM SabitBilgiler WHERE Sb_Yil=?"), {o.OgretimYili});
        if (rs.eof()) {
            o.yilAyarlariniTemizle();
            return;
        }
        const auto oku = [&](const char* kolon) { return NZ(rs.fields(QString::fromLatin1(kolon)).toVariant()); };
        o.OgretimYili = oku("Sb_Yil");
        o.OkulIsmi = oku("Sb_OkulIsim");
        o.Sehir = oku("Sb_Sehir");
        o.Ilce = oku("Sb_Ilce");
        o.OkulMuduru = oku("Sb_OkulMuduru");
        o.MudurYardimcisi = oku("Sb_MudurYardimcisi");
        o.MaxKalisYili = oku("Sb_Max_Kal_Yil");
        o.TamGun = rs.fields(QStringLiteral("Tamgunmu")).asBool();
    });
}

void ResmiBasliklariOku()
{
    Oturum& o = oturum();
    o.ResmiBaslik1.clear();
    o.ResmiBaslik2.clear();
    o.ResmiBaslik3.clear();
    o.ResmiBaslik4.clear();
    try {
        db::Database v = SabitDbAcik() ? SabitDb() : SabitVeritabaniAc();
        db::Recordset rs = v.query(QStringLiteral("SELECT * FROM SabitBilgiler WHERE Sb_Yil=?"), {o.OgretimYili});
        if (rs.eof()) return;
        o.ResmiBaslik1 = NZ(rs.fields(QStringLiteral("SB_RESMIBASLIK1")).toVariant());
        o.ResmiBaslik2 = NZ(rs.fields(QStringLiteral("SB_RESMIBASLIK2")).toVariant());
        o.ResmiBaslik3 = NZ(rs.fields(QStringLiteral("SB_RESMIBASLIK3")).toVariant());
        o.ResmiBaslik4 = NZ(rs.fields(QStringLiteral("SB_RESMIBASLIK4")).toVariant());
    } catch (const db::Error&) {
        // the header lines stay empty
    } catch (const sys::SysError&) {
    }
}

bool FotografKlasorleriniHazirla()
{
    Oturum& o = oturum();
    // Before an institution is chosen there is no tree of its own to make.
    if (o.KurumKodu <= 0) {
        o.FotografKlasoru.clear();
        return true;
    }
    const QString yil = Kirp(o.OgretimYili);
    const QString veri = KurumVeriKlasoru();
    const QString normal = sys::makeFolder(veri + QStringLiteral("/Fotograf/") + yil);
    const QString arsiv = sys::makeFolder(veri + QStringLiteral("/FotografArsiv/") + yil);
    o.FotografKlasoru = o.ArsivTuru == QStringLiteral("A") ? sys::resolvePath(veri + QStringLiteral("/FotografArsiv/") + yil)
                                                           : sys::resolvePath(veri + QStringLiteral("/Fotograf/") + yil);
    return !normal.isEmpty() && !arsiv.isEmpty();
}

QString OgrenciFotografYolu(qint64 konaklikNo, bool herUzanti)
{
    return OgrenciFotografYolu(konaklikNo, herUzanti, oturum().ArsivTuru);
}

namespace {

QString FotografKlasoru(const QString& arsivBayragi)
{
    return sys::resolvePath(KurumVeriKlasoru() +
                            (arsivBayragi == QStringLiteral("A") ? QStringLiteral("/FotografArsiv/")
                                                                 : QStringLiteral("/Fotograf/")) +
                            Kirp(oturum().OgretimYili));
}

QString FotografAdi(qint64 konaklikNo) { return SagaDoldur(QString::number(konaklikNo), 8, QStringLiteral("0")); }

// The photo files of a folder by number (the name before its first ".",
// case-folded): one plain read of the folder, no file's details, so that a
// folder of thousands of photos is read in a few milliseconds. Of several
// files of one number the first in name order wins, as the photo sheets
// list them. With `onEk`, only the names beginning with it are looked at:
// the others are passed over as the folder is read.
void FotograflariTopla(const QString& klasor, QByteArrayView onEk, QHash<QString, QString>& ilkDosyalar)
{
    for (const sys::DirEntry& e : sys::listEntries(klasor, onEk)) {
        const qsizetype nokta = e.name.indexOf(u'.');
        if (!e.isFile || nokta <= 0 || nokta == e.name.size() - 1) continue;
        // A photo being written (or left half written) under the program's
        // temporary name is nobody's photo.
        if (sys::isProgramTempName(e.name)) continue;
        QString& ilk = ilkDosyalar[e.name.left(nokta).toCaseFolded()];
        if (ilk.isEmpty() || e.name < ilk) ilk = e.name;
    }
}

}  // namespace

QString OgrenciFotografYolu(qint64 konaklikNo, bool herUzanti, const QString& arsivBayragi)
{
    const QString klasor = FotografKlasoru(arsivBayragi);
    if (herUzanti) {
        // One student (a screen showing him): only his files are looked at.
        const QString ad = FotografAdi(konaklikNo);
        QHash<QString, QString> ilkDosyalar;
        FotograflariTopla(klasor, QByteArray(ad.toLatin1() + '.'), ilkDosyalar);
        const auto i = ilkDosyalar.constFind(ad.toCaseFolded());
        return i == ilkDosyalar.cend() ? QString() : klasor + u'/' + *i;
    }
    if (konaklikNo == 0) return klasor + u'/';
    return sys::resolvePath(klasor + u'/' + FotografAdi(konaklikNo) + QStringLiteral(".JPG"));
}

FotografDizini::FotografDizini(const QString& arsivBayragi) : klasor_(FotografKlasoru(arsivBayragi))
{
    FotograflariTopla(klasor_, {}, ilkDosyalar_);
}

QString FotografDizini::yol(qint64 konaklikNo) const
{
    const auto i = ilkDosyalar_.constFind(FotografAdi(konaklikNo).toCaseFolded());
    return i == ilkDosyalar_.cend() ? QString() : klasor_ + u'/' + *i;
}

QString OgrenciFotografYolu2(qint64 konaklikNo)
{
    return OgrenciFotografYolu(konaklikNo, false);
}

void CalismaAlaniKapat()
{
    VeriDosyalariniKapat(kIkisi);
    db::Engine::closeAll();
    KullanimKilitleriniBirak();
}

void HataYorumla(qint64 numara, const QString& satir, const QString& aciklama)
{
    BeklemeBitir();
    if (numara == 0) return;
    const HataYorumu y = HataYorumlaMetni(numara, satir, aciklama, oturum().ProgramKlasoru);
    QString baslik = y.baslik;
    MesajBip(y.metin, sys::vbOKOnly, baslik, y.bipSayisi);
    if (y.calismaAlaniniKapat) CalismaAlaniKapat();
}

}  // namespace core
