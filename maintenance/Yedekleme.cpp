#include "maintenance/Yedekleme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QStorageInfo>
#include <cstdio>

#include "app/DbStartupStore.h"
#include "app/Users.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "maintenance/GeriYuklemeOturumu.h"
#include "maintenance/VeritabaniBakimi.h"
#include "platform/db/Schema.h"
#include "platform/sys/Clock.h"
#include "platform/sys/DosWildcard.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/ProcessRunner.h"
#include "platform/sys/TopluYerlestirme.h"
#include "platform/sys/YerlestirmeDosyalari.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace maintenance {

namespace {

const QString kTasinabilirAltKlasor = QStringLiteral("KONAKLIK-YEDEK");
const QString kCalismaArsivi = QStringLiteral("TEMP.ZIP");

// The databases stand for Jet files, which could not grow past 2 GB: an
// archive entry declaring more is no backup of ours.
constexpr qint64 kEnBuyukVeriDosyasi = qint64(2) << 30;

Sonuc hata(const QString& mesaj)
{
    Sonuc s;
    s.mesaj = mesaj;
    return s;
}

Sonuc tamam()
{
    Sonuc s;
    s.ok = true;
    return s;
}

// One line appended to a log of the data root (made owner-only when
// missing); on a full disk the line is not written and no empty log stays.
void logaYaz(const QString& dosya, const QString& satir)
{
    const QString yol = sys::creationPath(core::oturum().ProgramKlasoru + u'/' + dosya);
    sys::appendOwnerOnly(yol, (satir + u'\n').toUtf8());
}

// Renamed in their folders as walked from the data root, never through a
// link (FileOps.h).
bool yenidenAdlandir(const QString& from, const QString& to)
{
    return sys::renameOver(from, to);
}

// The bytes of `kaynak` in a new owner-only file beside `hedef`; its name,
// or "" with errno telling why. Both are reached from the data root down
// without following a link: a folder swapped for one meanwhile makes the
// copy fail, never land (or be read) elsewhere.
QString yaninaKopyala(const QString& kaynak, const QString& hedef)
{
    const QString gecici = sys::createOwnerOnlyTempFile(hedef);
    if (gecici.isEmpty()) return {};
    if (!sys::copyFileContent(kaynak, gecici)) {
        const int e = errno;
        sys::removePlainFile(gecici);
        errno = e;
        return {};
    }
    return gecici;
}

// "KON12026-2027.ZIP.3.#" -> {"KON12026-2027.ZIP", 3, true}; "…ZIP.1" -> {…, 1, false}.
struct ParcaAdi {
    QString arsiv;
    int no = 0;
    bool son = false;
};
std::optional<ParcaAdi> parcaAdiniCoz(const QString& ad)
{
    static const QRegularExpression re(QStringLiteral("^(.+)\\.(\\d{1,3})(\\.#)?$"));
    const QRegularExpressionMatch m = re.match(ad);
    if (!m.hasMatch()) return std::nullopt;
    return ParcaAdi{m.captured(1), m.captured(2).toInt(), m.capturedLength(3) > 0};
}

// The volumes of `arsiv` beside each other in `klasor`, 1..n, the last
// marked ".#"; empty when one is missing or no last volume is there.
QStringList parcalariBul(const QString& klasor, const QString& arsiv)
{
    QStringList parcalar;
    for (int n = 1; n < 1000; ++n) {
        const QString duz = sys::resolvePath(klasor + u'/' + arsiv + u'.' + QString::number(n));
        const QString son = sys::resolvePath(duz + QStringLiteral(".#"));
        if (QFileInfo(son).isFile()) {
            parcalar << son;
            return parcalar;
        }
        if (!QFileInfo(duz).isFile()) return {};
        parcalar << duz;
    }
    return {};
}

}  // namespace

QString YedekArsivAdi(int slot, const QString& ogretimYili)
{
    return QStringLiteral("KON%1%2.ZIP").arg(slot).arg(ogretimYili);
}

std::optional<ArsivAdi> ArsivAdiniCoz(const QString& dosyaAdi)
{
    static const QRegularExpression re(QStringLiteral("^KON([1-9])(\\d{4})-(\\d{4})\\.(ZIP|ARJ)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(dosyaAdi);
    if (!m.hasMatch() || m.captured(3).toInt() != m.captured(2).toInt() + 1) return std::nullopt;
    return ArsivAdi{m.captured(1).toInt(), m.captured(2) + u'-' + m.captured(3),
                    m.captured(4).compare(QLatin1String("ARJ"), Qt::CaseInsensitive) == 0};
}

int GununSlotu(const QDate& gun) { return gun.dayOfWeek(); }

QString VarsayilanYedekKlasoru() { return sys::makeFolder(core::KurumVeriKlasoru() + QStringLiteral("/YEDEK")); }

QString YedekIsiSuruyorMesaji(YedekIsi suren, YedekIsi istenen)
{
    const bool geriYukleme = suren == YedekIsi::GeriYukleme;
    QString neden = QStringLiteral("Yedek alınırken geri yükleme yapılamaz");
    if (geriYukleme)
        neden = istenen == YedekIsi::GeriYukleme ? QStringLiteral("İki geri yükleme aynı anda yapılamaz")
                                                 : QStringLiteral("Geri yükleme sürerken yedek alınamaz");
    return QStringLiteral("Başka bir bilgisayarda ya da pencerede bu kurumun %1 işlemi sürüyor. %2; o işlem bittikten "
                          "sonra yeniden deneyiniz.\r\nHiçbir dosya değiştirilmedi.")
        .arg(geriYukleme ? QStringLiteral("geri yükleme") : QStringLiteral("yedek alma"), neden);
}

namespace {

// The institution's lock file carries two advisory locks, each on a byte of
// its own; they end with the process that holds them, however that ends.
// The work: a restore holds it alone, a backup shares it with backups.
constexpr off_t kIsBayti = 0;
// The working folders: every holder of one shares it; whoever gets it alone
// for a moment knows that the folders there have no live maker.
constexpr off_t kKlasorBayti = 1;
// How long a start waits, on the screen's thread, for another work that is
// clearing the working folders (it holds the byte alone for that moment).
constexpr int kKlasorBeklemeMs = 5000;

using Tur = sys::ByteLock::Kind;

// The kind of lock another holder has on `bayt` that keeps `tur` out
// (nullopt: none any more).
std::optional<Tur> engel(const sys::ByteLock& kilit, Tur tur, off_t bayt)
{
    sys::ByteLock::Holder h;
    if (kilit.otherHolder(tur, bayt, 1, &h)) return h.kind;
    if (kilit.blockedByOther(tur, bayt, 1)) return Tur::Exclusive;   // cannot be told: taken as a restore
    return std::nullopt;
}

const QString kGeriYuklemeKlasoru = QStringLiteral("GERIYUKLEME");
const QString kYedeklemeKlasoru = QStringLiteral("YEDEKLEME");

// The working folders carry the program's temporary name (a marker no user
// types and the process that made it): a folder a user put into YEDEK
// ("YEDEKLEME-OCAK24") never takes this form.
// The refusal of an archive that holds two entries of one name.
QString ikiGirisMesaji(const QString& arsivAdi, const QString& giris)
{
    return QStringLiteral("'%1' yedeğinde '%2' adlı iki dosya var; bu yedek bozuk ya da bu programla alınmamış, geri "
                          "yüklenemez.\r\nHiçbir dosya değiştirilmedi.")
        .arg(arsivAdi, giris);
}

bool calismaKlasoruAdi(const QString& ad)
{
    return sys::isProgramTempName(ad)
        && (ad.startsWith(kGeriYuklemeKlasoru + QStringLiteral(".~")) || ad.startsWith(kYedeklemeKlasoru + QStringLiteral(".~")));
}

}  // namespace

std::shared_ptr<YedekCalismasi> YedekCalismasi::Baslat(YedekIsi is, QString* mesaj, bool* suruyor)
{
    if (suruyor) *suruyor = false;
    auto red = [&](const QString& m) {
        if (mesaj) *mesaj = m;
        return std::shared_ptr<YedekCalismasi>();
    };
    const QString yedek = VarsayilanYedekKlasoru();
    if (yedek.isEmpty()) return red(QStringLiteral("'YEDEK' klasörü hazırlanamadı."));
    // The work's lock and work folder (a restore's with the users' password
    // hashes) are made in YEDEK, and left-overs are removed there: only in
    // the data root's own folders, never at the end of a link. YEDEK is
    // opened once, level by level from the data root without following a
    // link, and everything below is done through that descriptor: a folder
    // swapped for a link after a look at its name changes nothing.
    const QString kok = sys::resolvePath(core::oturum().ProgramKlasoru);
    std::shared_ptr<YedekCalismasi> c(new YedekCalismasi);
    c->yedek_ = sys::Fd(sys::openFolderWithin(kok, yedek));
    if (!c->yedek_.valid())
        return red(QStringLiteral("'%1' klasörü ya da üstündeki bir klasör bir bağlantı (ya da klasör değil); "
                                  "güvenlik için %2 başlatılmadı. Hiçbir dosya değiştirilmedi.")
                       .arg(QDir::toNativeSeparators(yedek),
                            is == YedekIsi::GeriYukleme ? QStringLiteral("geri yükleme") : QStringLiteral("yedek alma")));
    const QString kilit = yedek + QStringLiteral("/GERIYUKLEME.KILIT");
    const int kilitFd = ::openat(c->yedek_.get(), "GERIYUKLEME.KILIT", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (kilitFd < 0) return red(QStringLiteral("'YEDEK/GERIYUKLEME.KILIT' dosyası açılamadı."));
    c->kilit_.adopt(kilitFd);

    const bool geriYukleme = is == YedekIsi::GeriYukleme;
    const Tur tur = geriYukleme ? Tur::Exclusive : Tur::Shared;
    for (int deneme = 0; !c->kilit_.lock(tur, kIsBayti); ++deneme) {
        if (c->kilit_.unsupported()) return red(sys::noFileLocksMessage(kilit));
        const std::optional<Tur> suren = engel(c->kilit_, tur, kIsBayti);
        if (!suren && deneme < 3) continue;  // the holder has just ended
        if (suruyor) *suruyor = true;
        return red(YedekIsiSuruyorMesaji(suren == Tur::Shared ? YedekIsi::Yedekleme : YedekIsi::GeriYukleme, is));
    }
    // Alone with the folders: those there are left over from stopped works
    // (a restore's hold unpacked databases with the users' password hashes).
    // Only those whose maker has ended go, and never through a link.
    if (c->kilit_.lock(Tur::Exclusive, kKlasorBayti))
        for (const QByteArray& girdi : sys::folderEntriesAt(c->yedek_.get())) {
            const QString ad = QFile::decodeName(girdi);
            if (calismaKlasoruAdi(ad) && sys::removeStaleTempFolderAt(c->yedek_.get(), ad) == sys::StaleFolder::Refused)
                qWarning("'YEDEK/%s' yarım kalmış bir çalışma klasörünün ya da kilidinin adını taşıyor, ama bağlantı ya "
                         "da beklenen türde değil, ya da silinemedi; olduğu gibi bırakıldı.",
                         qUtf8Printable(ad));
        }
    // Shared from here on (a cleaning one is waited for: it holds it
    // briefly; one that does not let go within the bound is told).
    if (!c->kilit_.lock(Tur::Shared, kKlasorBayti, 1, kKlasorBeklemeMs)) {
        if (c->kilit_.unsupported()) return red(sys::noFileLocksMessage(kilit));
        if (suruyor) *suruyor = true;
        return red(QStringLiteral("Başka bir bilgisayarda ya da pencerede 'YEDEK' klasöründeki yarım kalmış çalışma "
                                  "klasörleri temizleniyor ve %1 saniyede bitmedi; %2 başlatılmadı. Biraz sonra yeniden "
                                  "deneyiniz.\r\nHiçbir dosya değiştirilmedi.")
                       .arg(kKlasorBeklemeMs / 1000)
                       .arg(geriYukleme ? QStringLiteral("geri yükleme") : QStringLiteral("yedek alma")));
    }
    // Held by this work as long as it lives: a cleaning of another
    // computer, which cannot see this process, sees the hold.
    c->klasor_ = sys::createHeldWorkFolderAt(c->yedek_.get(), yedek,
                                             geriYukleme ? kGeriYuklemeKlasoru : kYedeklemeKlasoru, &c->klasorTutma_);
    if (c->klasor_.isEmpty())
        return red(QStringLiteral("'YEDEK' klasöründe %1 için çalışma klasörü açılamadı: %2.")
                       .arg(geriYukleme ? QStringLiteral("geri yükleme") : QStringLiteral("yedek alma"),
                            sys::hataNedeni(errno)));
    return c;
}

YedekCalismasi::~YedekCalismasi()
{
    if (klasor_.isEmpty()) return;
    // Through YEDEK as it was opened, never through a link: a work folder
    // replaced by one while the work ran is left alone (and named),
    // whatever it points to.
    const QByteArray ad = QFile::encodeName(QFileInfo(klasor_).fileName());
    struct stat st {};
    if (::fstatat(yedek_.get(), ad.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
        && (!S_ISDIR(st.st_mode) || !sys::removeTreeAt(yedek_.get(), ad))) {
        qWarning("'%s' çalışma klasörü bir bağlantı ya da beklenen türde değil, ya da silinemedi; olduğu gibi bırakıldı.",
                 qUtf8Printable(QDir::toNativeSeparators(klasor_)));
        return;   // its lock stays with it: the next clean-up looks at both
    }
    ::unlinkat(yedek_.get(), (ad + ".lck").constData(), 0);   // its hold goes after it
}

sys::Fd YedekCalismasi::acilanKlasoruAc() const
{
    // Made in the work folder as it is, never through a link.
    const sys::Fd calisma(sys::openFolderAt(yedek_.get(), QFile::encodeName(QFileInfo(klasor_).fileName())));
    if (!calisma.valid()) return sys::Fd();
    if (::mkdirat(calisma.get(), "AC", 0700) == 0) sys::changeModeAt(calisma.get(), "AC", sys::ModeChange::OwnerOnly);
    return sys::Fd(sys::openFolderAt(calisma.get(), "AC"));
}

QString YedekCalismasi::acilanKlasor() const
{
    return acilanKlasoruAc().valid() ? klasor_ + QStringLiteral("/AC") : QString();
}

void YedekCalismasi::acilanlariSil() const
{
    const sys::Fd calisma(sys::openFolderAt(yedek_.get(), QFile::encodeName(QFileInfo(klasor_).fileName())));
    if (!calisma.valid() && errno == ENOENT) return;   // none there
    struct stat st {};
    if (calisma.valid() && ::fstatat(calisma.get(), "AC", &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return;
    if (!calisma.valid() || !S_ISDIR(st.st_mode) || !sys::removeTreeAt(calisma.get(), "AC"))
        qWarning("'%s' klasörü bir bağlantı ya da beklenen türde değil, ya da silinemedi; olduğu gibi bırakıldı.",
                 qUtf8Printable(QDir::toNativeSeparators(klasor_ + QStringLiteral("/AC"))));
}

QString TasinabilirKlasor(const QString& ayarDosyasi)
{
    const QString dosya = ayarDosyasi.isEmpty()
        ? sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/linux.conf"))
        : ayarDosyasi;
    if (!QFileInfo::exists(dosya)) return {};
    QSettings ayar(dosya, QSettings::IniFormat);
    return ayar.value(QStringLiteral("yedek/tasinabilir")).toString().trimmed();
}

QString TasinabilirYedekKlasoru(const QString& baglanti)
{
    return baglanti.isEmpty() ? QString() : sys::resolvePath(baglanti + u'/' + kTasinabilirAltKlasor);
}

bool KullaniciSifresiDogru(const QString& sifre)
{
    try {
        app::DbStartupStore depo([] { return core::SabitVeritabaniAc(); });
        return app::evaluateLogin(depo.kullaniciSatirlari(core::oturum().KullaniciAdi), sifre).result
            == app::LoginResult::Ok;
    } catch (...) {
        return false;  // an unreadable settings file unlocks nothing
    }
}

QString BosYerMetni(const QString& klasor)
{
    const QStorageInfo bilgi(klasor);
    const qint64 bos = bilgi.isValid() ? bilgi.bytesAvailable() : -1;
    return QStringLiteral("Diskteki Boş Yer : ") + (bos < 0 ? QStringLiteral("-1") : BoyutMetni(bos))
        + QStringLiteral(" byte.");
}

QList<YedekSatiri> YedekleriListele(const QString& klasor)
{
    const QString gercek = sys::resolvePath(klasor);
    QList<YedekSatiri> satirlar;
    for (const QString& ad : sys::dosList(gercek, QStringLiteral("*.arj;*.zip;*.1;*.#"))) {
        const QFileInfo fi(gercek + u'/' + ad);
        satirlar.append({ad, fi.filePath(), fi.size(), fi.lastModified()});
    }
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const YedekSatiri& a, const YedekSatiri& b) { return a.tarih > b.tarih; });
    return satirlar;
}

QString BoyutMetni(qint64 boyut)
{
    if (boyut == 0) return {};
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr.toString(boyut);
}

QString TarihMetni(const QDateTime& t) { return t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

Sonuc YedekAdiniDegistir(const QString& klasor, const QString& eskiAd, const QString& yeniAd)
{
    const QString eski = eskiAd.trimmed();
    const QString yeni = yeniAd.trimmed();
    if (eski.isEmpty() || yeni == eski) return tamam();
    static const QRegularExpression yasak(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    if (yeni.isEmpty() || yeni == u'.' || yeni == QStringLiteral("..") || yeni.contains(yasak))
        return hata(QStringLiteral("'%1' bir dosya adı olarak kullanılamaz. Lütfen klasör ve özel işaret "
                                   "içermeyen bir ad veriniz.")
                        .arg(yeni));
    const QString gercek = sys::resolvePath(klasor);
    // The folder is looked at and the name changed in it through one
    // descriptor, walked down from the data root without following a link
    // when it lies there: the folder swapped for a link meanwhile renames
    // nothing elsewhere.
    const sys::Fd dizin(sys::openFolder(gercek));
    if (!dizin.valid())
        return hata(QStringLiteral("'%1' klasörü ya da üstündeki bir klasör bir bağlantı (ya da klasör değil); "
                                   "yedeğin adı değiştirilmedi.")
                        .arg(QDir::toNativeSeparators(gercek)));
    const QByteArray eskiAdi = QFile::encodeName(eski), yeniAdi = QFile::encodeName(yeni);
    for (const QByteArray& var : sys::folderEntriesAt(dizin.get()))
        if (var != eskiAdi && QFile::decodeName(var).compare(yeni, Qt::CaseInsensitive) == 0)
            return hata(QStringLiteral("BU DOSYA ADI ZATEN VAR!! LÜTFEN YENİ BİR DOSYA ADI VERİNİZ"));
    // A name made meanwhile is not replaced (where the file system cannot
    // promise that, as the look above found it).
    int r = ::renameat2(dizin.get(), eskiAdi.constData(), dizin.get(), yeniAdi.constData(), RENAME_NOREPLACE);
    if (r != 0 && errno == EINVAL) r = ::renameat(dizin.get(), eskiAdi.constData(), dizin.get(), yeniAdi.constData());
    if (r != 0)
        return hata(QStringLiteral("'%1' yedeğinin adı '%2' olarak değiştirilemedi: %3.")
                        .arg(eski, yeni, errno == EEXIST ? QStringLiteral("bu adda bir dosya var") : sys::hataNedeni(errno)));
    return tamam();
}

QString VarOlanYedek(const YedekIstegi& istek)
{
    const QString arsivAdi = YedekArsivAdi(istek.slot, core::oturum().OgretimYili);
    QStringList adaylar;
    if (istek.tasinabilir.isEmpty()) {
        adaylar << istek.hedefKlasor + u'/' + arsivAdi;
    } else {
        const QString medya = TasinabilirYedekKlasoru(istek.tasinabilir);
        adaylar << medya + u'/' + arsivAdi + QStringLiteral(".1") << medya + u'/' + arsivAdi + QStringLiteral(".1.#");
    }
    for (const QString& a : adaylar) {
        const QString yol = sys::resolvePath(a);
        if (QFileInfo(yol).isFile()) return yol;
    }
    return {};
}

QString YedekDegistirmeSorusu(const QString& varOlan)
{
    const QFileInfo fi(varOlan);
    return QStringLiteral("'%1' yedeği zaten var (%2 tarihli).\r\n\r\nBu yedeğin yerine yeni yedek yazılsın mı?")
        .arg(fi.fileName(), TarihMetni(fi.lastModified()));
}

Sonuc YedekAl(const YedekIstegi& istek, const sys::ZipProgress& ilerleme, const ParcaSor& parcaSor)
{
    // A restore placing its files meanwhile would leave half of them packed:
    // the backup holds the institution (shared with other backups) to its
    // end, and works in a folder of its own.
    Sonuc red;
    const auto calisma = YedekCalismasi::Baslat(YedekIsi::Yedekleme, &red.mesaj, &red.suruyor);
    if (!calisma) return red;
    const core::Oturum& o = core::oturum();
    core::VeriDosyalariniKapat(core::kIkisi);

    const QString yilKlasoru = sys::resolvePath(core::YilKlasoru());
    if (!QFileInfo(yilKlasoru).isDir())
        return hata(QStringLiteral("'%1' yıl klasörü bulunamadı.").arg(o.OgretimYili));
    const QString arsivAdi = YedekArsivAdi(istek.slot, o.OgretimYili);
    const bool tasinabilir = !istek.tasinabilir.isEmpty();
    const QString hedef = tasinabilir ? calisma->klasor() : sys::makeFolder(istek.hedefKlasor);
    if (hedef.isEmpty()) return hata(QStringLiteral("'%1' klasörü hazırlanamadı.").arg(istek.hedefKlasor));

    logaYaz(QStringLiteral("YEDEK_AL.LOG"), u'(' + TarihMetni(sys::clock().now()) + QStringLiteral(") ")
                                                + arsivAdi);

    // The settings travel with the year: a copy of them is packed too.
    const QString ayarKopyasi = sys::replacementPath(yilKlasoru + QStringLiteral("/STARTUP.MDB"));
    const QString sabit = core::SabitDbYolu();
    if (QFileInfo(sabit).isFile()) {
        const QString gecici = yaninaKopyala(sabit, ayarKopyasi);
        if (gecici.isEmpty() || !yenidenAdlandir(gecici, ayarKopyasi)) {
            const int e = errno;
            if (!gecici.isEmpty()) sys::removePlainFile(gecici);
            return hata(QStringLiteral("'STARTUP.MDB' dosyası yıl klasörüne kopyalanamadı: %1.").arg(sys::hataNedeni(e)));
        }
    }

    const QString arsiv = hedef + u'/' + arsivAdi;
    const sys::ZipResult z = sys::zipFolder(yilKlasoru, QStringLiteral("*.MDB"), arsiv, istek.arsivParolasi, ilerleme);
    if (!z.ok)
        return hata(QStringLiteral("Yedek alınacak verilerin ön izlemesinde hata oluşmuştur.\r\n\r\n") + z.error);
    if (!tasinabilir) {
        Sonuc s;
        s.ok = true;
        s.dosyalar << arsiv;
        return s;
    }

    const sys::ZipResult parcalar = sys::splitVolumes(arsiv, arsiv, istek.parcaBoyu);
    if (!parcalar.ok)
        return hata(QStringLiteral("Yedeğin disketler için hazırlanmasında hata oluşmuştur.\r\n\r\n") + parcalar.error);
    const QString medya = sys::makeFolder(istek.tasinabilir + u'/' + kTasinabilirAltKlasor);
    if (medya.isEmpty())
        return hata(QStringLiteral("'%1' klasörüne yazılamadı.").arg(istek.tasinabilir));

    Sonuc s;
    const int toplam = static_cast<int>(parcalar.files.size());
    for (int n = 1; n <= toplam; ++n) {
        if (parcaSor && !parcaSor(n, toplam)) {
            s.iptal = true;
            s.mesaj = QStringLiteral("Diskete Yedekleme İptal Edildi.");
            return s;
        }
        QString ad = arsivAdi + u'.' + QString::number(n);
        if (n == toplam) ad += QStringLiteral(".#");
        const QString yol = medya + u'/' + ad;
        const QString gecici = yaninaKopyala(parcalar.files.at(n - 1), yol);
        if (gecici.isEmpty() || !yenidenAdlandir(gecici, yol)) {
            const int e = errno;
            if (!gecici.isEmpty()) sys::removePlainFile(gecici);
            return hata(QStringLiteral("%1 Nolu Yedek Disketini Yazarken Hata Oluştu !\r\n'%2' yazılamadı: %3.")
                            .arg(n)
                            .arg(yol, sys::hataNedeni(e)));
        }
        s.dosyalar << yol;
    }
    // Volumes of an earlier, longer backup of the same name would spoil the join.
    for (const QString& ad : sys::dosList(medya, arsivAdi + QStringLiteral(".*"))) {
        const auto p = parcaAdiniCoz(ad);
        if (!p || p->arsiv.compare(arsivAdi, Qt::CaseInsensitive) != 0) continue;
        if (p->no > toplam || (p->no < toplam && p->son) || (p->no == toplam && !p->son))
            sys::DosyaSil(medya + u'/' + ad);
    }
    s.ok = true;
    return s;
}

const QStringList& BeklenenDosyalar()
{
    static const QStringList ad = {QStringLiteral("KONAKLIK.MDB"), QStringLiteral("ARSIV.MDB"),
                                   QStringLiteral("STARTUP.MDB")};
    return ad;
}

std::optional<GeriYuklemePlani> GeriYuklemeHazirla(const QString& secilenYol, QString* mesaj, const ParcaSor& parcaSor)
{
    auto red = [&](const QString& m) {
        if (mesaj) *mesaj = m;
        return std::nullopt;
    };
    const QFileInfo fi(sys::resolvePath(secilenYol));
    if (!fi.isFile()) return red(QStringLiteral("GERİYE YÜKLEMEK İSTEDİĞİNİZ YEDEK BULUNAMADI"));

    GeriYuklemePlani plan;
    plan.arsivYolu = fi.filePath();
    plan.arsivAdi = fi.fileName();
    const auto parca = parcaAdiniCoz(fi.fileName());
    if (parca) plan.arsivAdi = parca->arsiv;

    const auto ad = ArsivAdiniCoz(plan.arsivAdi);
    if (!ad)
        return red(QStringLiteral("'%1' bir yedek dosyası adı değil.\r\nYedek adları KON, yedek numarası (1-9), "
                                  "öğretim yılı (2026-2027 gibi) ve .ZIP uzantısından oluşur.").arg(plan.arsivAdi));
    plan.ad = *ad;
    if (parca && ad->arj)
        return red(QStringLiteral("'%1' parçalı bir ARJ yedeği; bu yedek türü geri yüklenemez.").arg(plan.arsivAdi));

    QStringList parcalar;
    if (parca) {
        parcalar = parcalariBul(fi.path(), plan.arsivAdi);
        if (parcalar.isEmpty())
            return red(QStringLiteral("'%1' yedeğinin parçaları eksik: son parça (.#) ya da aradaki bir parça bulunamadı.")
                           .arg(plan.arsivAdi));
    }
    // From here on to the end of the placing the restore holds the
    // institution: a second one is told so and changes nothing.
    QString neden;
    plan.calisma = YedekCalismasi::Baslat(YedekIsi::GeriYukleme, &neden);
    if (!plan.calisma) return red(neden);
    if (parca) {
        for (int n = 1; n <= parcalar.size(); ++n)
            if (parcaSor && !parcaSor(n, static_cast<int>(parcalar.size()))) return red(QString());
        const QString birlesik = plan.calisma->klasor() + u'/' + kCalismaArsivi;
        const sys::ZipResult j = sys::joinVolumes(parcalar, birlesik);
        if (!j.ok) return red(j.error);
        plan.arsivYolu = birlesik;
    }

    if (plan.ad.arj) return plan;
    QString okumaHatasi;
    const QStringList girisler = sys::zipEntryNames(plan.arsivYolu, &okumaHatasi);
    if (!okumaHatasi.isEmpty())
        return red(parca ? QStringLiteral("'%1' yedeğinin parçaları birleştirilemedi; parçalar başka bir programla "
                                          "yazılmış olabilir.").arg(plan.arsivAdi)
                         : okumaHatasi);
    for (const QString& g : girisler)
        if (BeklenenDosyalar().contains(g, Qt::CaseInsensitive)) {
            // Two entries of one name would both be placed on one file, and
            // the first could then not be put back: no such archive is ours.
            if (plan.dosyalar.contains(g, Qt::CaseInsensitive)) return red(ikiGirisMesaji(plan.arsivAdi, g));
            plan.dosyalar << g;
        }
    if (plan.dosyalar.isEmpty())
        return red(QStringLiteral("'%1' yedeğinde geri yüklenecek veri dosyası yok.").arg(plan.arsivAdi));
    return plan;
}

QString GeriYuklemeSorusu(const GeriYuklemePlani& plan)
{
    const QString dosyalar = plan.dosyalar.isEmpty() ? BeklenenDosyalar().join(QStringLiteral(", "))
                                                     : plan.dosyalar.join(QStringLiteral(", "));
    return QStringLiteral("'%1' yedeği %2 öğretim yılına geri yüklenecek.\r\n\r\nDeğişecek dosyalar: %3\r\n"
                          "(STARTUP.MDB program klasörüne, diğerleri yıl klasörüne yazılır; mevcut dosyalar "
                          "yanlarında kopya olarak saklanır.)\r\n\r\nDevam etmek istiyor musunuz?")
        .arg(plan.arsivAdi, plan.ad.ogretimYili, dosyalar);
}

Sonuc GeriYuklemeAc(const GeriYuklemePlani& plan, const QString& arsivParolasi)
{
    const QFileInfo arsiv(plan.arsivYolu);
    logaYaz(QStringLiteral("YEDEK_AC.LOG"), u'(' + TarihMetni(sys::clock().now()) + QStringLiteral(") ")
                                                + arsiv.filePath() + u'(' + TarihMetni(arsiv.lastModified()) + u')');

    if (!plan.calisma) return hata(QStringLiteral("YEDEKLER GERİ ALINAMADI."));
    const QString kaynak = plan.arsivYolu;
    plan.calisma->acilanlariSil();
    const sys::Fd ac = plan.calisma->acilanKlasoruAc();
    const QString temp = ac.valid() ? plan.calisma->klasor() + QStringLiteral("/AC") : QString();
    if (temp.isEmpty()) return hata(QStringLiteral("Geri yükleme için çalışma klasörü hazırlanamadı."));

    Sonuc s;
    if (plan.ad.arj) {
        // "e" drops the stored paths, so nothing lands outside the work folder.
        const sys::RunResult r = sys::processRunner().runAndWait(
            QStringLiteral("arj"), {QStringLiteral("e"), QStringLiteral("-y"), kaynak, temp + u'/'}, temp, 120000);
        if (!r.started())
            return hata(QStringLiteral("ARJ yedekleri için 'arj' programı bulunamadı."));
        // What arj unpacked is looked at in the folder opened before it ran:
        // a link or an odd file under an expected name is not taken.
        for (const QByteArray& yerel : sys::folderEntriesAt(ac.get())) {
            const QString ad = QFile::decodeName(yerel);
            struct stat st {};
            const bool duz = ::fstatat(ac.get(), yerel.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
            if (!duz || !BeklenenDosyalar().contains(ad, Qt::CaseInsensitive)) {
                sys::removeTreeAt(ac.get(), yerel);
            } else if (s.dosyalar.contains(ad, Qt::CaseInsensitive)) {
                plan.calisma->acilanlariSil();
                return hata(QStringLiteral("YEDEKLER GERİ ALINAMADI.\r\n") + ikiGirisMesaji(plan.arsivAdi, ad));
            } else {
                s.dosyalar << ad;
            }
        }
        if (s.dosyalar.isEmpty())
            return hata(QStringLiteral("YEDEKLER GERİ ALINAMADI.\r\n'%1' içinde veri dosyası bulunamadı.").arg(plan.arsivAdi));
    } else {
        sys::ZipLimits sinir;
        sinir.maxEntrySize = kEnBuyukVeriDosyasi;
        const sys::ZipResult z = sys::unzipInto(kaynak, ac.get(), temp, plan.dosyalar, arsivParolasi, sinir);
        if (!z.ok) {
            plan.calisma->acilanlariSil();
            return hata(QStringLiteral("YEDEKLER GERİ ALINAMADI.\r\n") + z.error);
        }
        s.dosyalar = z.files;
    }
    for (const QString& ad : s.dosyalar) sys::changeModeAt(ac.get(), QFile::encodeName(ad), sys::ModeChange::OwnerOnly);
    s.ok = true;
    return s;
}

QString GeriYuklemeHedefi(const QString& dosyaAdi, const QString& ogretimYili)
{
    if (dosyaAdi.compare(QLatin1String("STARTUP.MDB"), Qt::CaseInsensitive) == 0) return core::SabitDbYolu();
    return sys::replacementPath(core::YilKlasoru(ogretimYili) + u'/' + dosyaAdi.toUpper());
}

QString GeriYuklenecekDosyayiDenetle(const QString& yol, const QString& dosyaAdi)
{
    const bool ayar = dosyaAdi.compare(QLatin1String("STARTUP.MDB"), Qt::CaseInsensitive) == 0;
    QString sablon;
    try {
        sablon = ayar ? core::StartupSablonunuHazirla() : core::YilSablonunuHazirla();
    } catch (...) {
        sablon.clear();
    }
    if (!QFileInfo(sablon).isFile())
        return QStringLiteral("'%1' dosyasının denetlenmesi için gereken şablon hazırlanamadı; hiçbir dosya "
                              "değiştirilmedi.")
            .arg(dosyaAdi);
    if (DosyaSaglam(yol)) {
        if (TablolariKarsilastir(yol, sablon)) return {};
        // A file of a later release is no damaged file: told as its opening
        // tells it.
        if (const QString yeni = db::newerLayout(yol); !yeni.isEmpty())
            return QStringLiteral("Yedekteki '%1' dosyası %2 Geri yüklenmedi.\r\nHiçbir dosya değiştirilmedi, mevcut "
                                  "verileriniz yerinde duruyor.")
                .arg(dosyaAdi, yeni);
    }
    return QStringLiteral("Yedekteki '%1' dosyası bu programın bir veri dosyası değil ya da bozuk; geri "
                          "yüklenmedi.\r\nHiçbir dosya değiştirilmedi, mevcut verileriniz yerinde duruyor.")
        .arg(dosyaAdi);
}

QStringList YedekteEksikYilDosyalari(const QStringList& dosyalar, const QString& ogretimYili)
{
    QStringList eksik;
    for (const QString& ad : {QStringLiteral("KONAKLIK.MDB"), QStringLiteral("ARSIV.MDB")})
        if (!dosyalar.contains(ad, Qt::CaseInsensitive)
            && QFileInfo(sys::resolvePath(core::YilKlasoru(ogretimYili) + u'/' + ad)).isFile())
            eksik << ad;
    return eksik;
}

QString EksikYilDosyasiSorusu(const QString& arsivAdi, const QStringList& eksikler)
{
    return QStringLiteral("'%1' yedeğinde %2 dosyası yok.\r\n\r\nGeri yüklenirse yılın mevcut %2 dosyası olduğu gibi "
                          "kalır ve yedekteki daha eski dosyalarla birlikte kullanılır; bir dosyada olup diğerinde "
                          "olmayan ya da iki dosyada birden bulunan öğrenciler olabilir.\r\n\r\nYine de geri "
                          "yüklensin mi?")
        .arg(arsivAdi, eksikler.join(QStringLiteral(", ")));
}

Sonuc GeriYuklemeYerlestir(const GeriYuklemePlani& plan, const QStringList& dosyalar)
{
    if (!plan.calisma) return hata(QStringLiteral("YEDEKLER GERİ ALINAMADI."));
    return GeriYuklemeYerlestir(*plan.calisma, dosyalar, plan.ad.ogretimYili);
}

Sonuc GeriYuklemeYerlestir(const YedekCalismasi& calisma, const QStringList& dosyalar, const QString& ogretimYili)
{
    // The unpacked copies go however the placing ends.
    struct Temizlik {
        const YedekCalismasi& c;
        ~Temizlik() { c.acilanlariSil(); }
    } temizlik{calisma};
    if (dosyalar.isEmpty()) return hata(QStringLiteral("En Az Bir Dosyanın İşaretlenmesi Gereklidir."));
    // One file of a name, before anything is placed: two would go onto one
    // target, and the second would keep the first's copy as "the old file".
    for (qsizetype i = 0; i < dosyalar.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (dosyalar.at(i).compare(dosyalar.at(j), Qt::CaseInsensitive) == 0)
                return hata(QStringLiteral("'%1' dosyası iki kez seçilmiş; hiçbir dosya değiştirilmedi.").arg(dosyalar.at(i)));
    const QString temp = calisma.acilanKlasor();
    // Every file is checked before the first one takes its real name: a
    // backup holding a text, an empty or a damaged file changes nothing.
    for (const QString& ad : dosyalar)
        if (temp.isEmpty() || !QFileInfo(sys::resolvePath(temp + u'/' + ad)).isFile())
            return hata(QStringLiteral("'%1' dosyası yerine kopyalanamadı; hiçbir dosya değiştirilmedi.").arg(ad));
    for (const QString& ad : dosyalar) {
        const QString neden = GeriYuklenecekDosyayiDenetle(sys::resolvePath(temp + u'/' + ad), ad);
        if (!neden.isEmpty()) return hata(neden);
    }
    core::VeriDosyalariniKapat(core::kIkisi);
    // Only while no other copy of the program has the files open: what its
    // screens show and its saves in flight belong to the files as they are.
    // Held to the end of the placing.
    QString neden;
    const auto isOturumu = GeriYuklemeOturumu::Baslat(dosyalar.contains(QStringLiteral("STARTUP.MDB"), Qt::CaseInsensitive),
                                                   QStringLiteral("Geri yükleme"), &neden);
    if (!isOturumu) return hata(neden + QStringLiteral("\r\nHiçbir dosya değiştirilmedi."));
    if (!sys::makeFolder(core::YilKlasoru(ogretimYili)).size())
        return hata(QStringLiteral("'%1' yıl klasörü oluşturulamadı.").arg(ogretimYili));

    // The engine keeps a closed file's connection pooled: left open, it
    // would go on reading the replaced file and fail every write on it.
    // Closed before the copies are kept.
    QStringList hedefler;
    for (const QString& ad : dosyalar) hedefler << GeriYuklemeHedefi(ad, ogretimYili);
    QString sorunlu;
    if (!isOturumu->DosyalariKapat(hedefler, &sorunlu))
        return hata(QStringLiteral("'%1' dosyasında süren bir işlem var; hiçbir dosya değiştirilmedi. İşlem "
                                   "bitince yeniden deneyiniz.")
                        .arg(QFileInfo(sorunlu).fileName()));

    QList<sys::PlacingStep> adimlar;
    auto geriAl = [&] {
        for (const sys::PlacingStep& a : adimlar) {
            if (!a.incoming.isEmpty()) sys::removePlainFile(a.incoming);
            if (!a.previous.isEmpty()) sys::removePlainFile(a.previous);
        }
    };
    const QString damga = sys::clock().now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString& ad : dosyalar) {
        sys::PlacingStep a;
        a.target = GeriYuklemeHedefi(ad, ogretimYili);
        a.incoming = yaninaKopyala(sys::resolvePath(temp + u'/' + ad), a.target);
        if (a.incoming.isEmpty()) {
            geriAl();
            return hata(QStringLiteral("'%1' dosyası yerine kopyalanamadı; hiçbir dosya değiştirilmedi.").arg(ad));
        }
        if (QFileInfo(a.target).isFile()) {
            // A restore within the same second as the one before (the
            // maintenance after a restore) must not fail on that one's copy.
            QString kopya = a.target + u'.' + damga + QStringLiteral(".ONCEKI");
            for (int n = 2; QFileInfo::exists(kopya); ++n)
                kopya = a.target + u'.' + damga + u'-' + QString::number(n) + QStringLiteral(".ONCEKI");
            const QString gecici = yaninaKopyala(a.target, kopya);
            if (gecici.isEmpty() || !sys::renameNoReplace(gecici, kopya)) {
                if (!gecici.isEmpty()) sys::removePlainFile(gecici);
                adimlar << a;
                geriAl();
                return hata(QStringLiteral("'%1' dosyasının kopyası alınamadı; hiçbir dosya değiştirilmedi.")
                                .arg(QFileInfo(a.target).fileName()));
            }
            a.previous = kopya;
        }
        adimlar << a;
    }
    const sys::PlacingReport r = isOturumu->Yerlestir(adimlar);
    Sonuc s;
    if (r.completed) {
        s.ok = true;
        for (const sys::PlacingStep& a : adimlar) s.dosyalar << a.target;
        return s;
    }
    const QString ad = QFileInfo(r.problem).fileName();
    if (const QString kayip = isOturumu->KilitKaybi(); !kayip.isEmpty() && (!r.started || r.restored)) {
        geriAl();
        s.mesaj = kayip + QStringLiteral(" Hiçbir dosya değiştirilmedi; başka programlar kapatıldıktan sonra yeniden "
                                         "deneyiniz.");
    } else if (r.lockLost && r.restored) {
        geriAl();
        s.mesaj = QStringLiteral("Geri yükleme durduruldu: ") + sys::placingLockLostText(r.problem)
            + QStringLiteral(" Yerine konmuş olan dosyalar geri alındı; hiçbir dosya değiştirilmedi. Yeniden deneyiniz.");
    } else if (!r.started) {
        geriAl();
        s.mesaj = ad == QLatin1String("YERLESTIRME.KILIT")
            ? QStringLiteral("Başka bir geri yükleme şu an dosyalarını yerine koyuyor; hiçbir dosya değiştirilmedi. "
                             "Biraz sonra yeniden deneyiniz.")
            : QStringLiteral("Dosyalar yerine konamadı ('%1'); hiçbir dosya değiştirilmedi.").arg(ad);
    } else if (r.restored) {
        s.mesaj = QStringLiteral("'%1' dosyası yerine konamadı. Yerine konmuş olan dosyalar geri alındı; hiçbir dosya "
                                 "değiştirilmedi.")
                      .arg(ad);
    } else {
        s.mesaj = QStringLiteral("'%1' dosyası yerine konamadı ve önceki hâline de döndürülemedi. Program bir sonraki "
                                 "açılışında geri yüklemeyi tamamlamayı ya da geri almayı yeniden deneyecek; o zamana "
                                 "kadar veri dosyaları açılmaz.")
                      .arg(ad);
    }
    return s;
}

}  // namespace maintenance
