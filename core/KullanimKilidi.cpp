#include "core/KullanimKilidi.h"

#include "core/Oturum.h"
#include "platform/db/Database.h"
#include "platform/sys/ByteLock.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace core {

namespace {

const QString kKilitAdi = QStringLiteral("KULLANIM.KILIT");

struct Kilitler {
    db::UsageLock kok, kurum;
    // What the holds were taken for: the data root and the institution.
    QString kokKlasoru;
    int kurumKodu = -1;
    bool tamam = false;   // both taken (the institution's when there is one)
    bool kullaniciVar = false;
    QString kullanici;    // named in the lock lines
    int yalniz = 0;       // YalnizKullanim alive in this process
    // A copy of the process (fork) holds nothing of what it saw held.
    bool bizim() const { return kok.held(); }
};

Kilitler& k()
{
    static Kilitler* x = new Kilitler;   // lives to the end: handles may close during exit
    return *x;
}

// "'OKUL-PC' bilgisayarında 'ali' kullanıcısı", as far as the lines tell.
QString kimler(const QList<db::UsageLock::Holder>& tutanlar)
{
    QStringList adlar;
    for (const db::UsageLock::Holder& h : tutanlar) {
        QString ad;
        if (!h.computer.isEmpty() && !h.user.isEmpty())
            ad = QStringLiteral("'%1' bilgisayarında '%2' kullanıcısı").arg(h.computer, h.user);
        else if (!h.computer.isEmpty())
            ad = QStringLiteral("'%1' bilgisayarında bir kullanıcı").arg(h.computer);
        else if (!h.user.isEmpty())
            ad = QStringLiteral("'%1' kullanıcısı").arg(h.user);
        if (!ad.isEmpty() && !adlar.contains(ad)) adlar << ad;
    }
    return adlar.isEmpty() ? QStringLiteral("başka bir program") : adlar.join(QStringLiteral(", "));
}

QString neyin(bool kok)
{
    return kok ? QStringLiteral("Programın ayar dosyası (Startup.mdb)") : QStringLiteral("Bu kurumun veri dosyaları");
}

void paylasarakTut(db::UsageLock& kilit, const QString& yol, bool kok)
{
    QList<db::UsageLock::Holder> tutanlar;
    if (kilit.holdShared(yol, &tutanlar)) return;
    if (kilit.unsupported()) throw db::Error(db::err::Generic, sys::noFileLocksMessage(yol));
    throw db::Error(db::err::OpenedExclusively,
                    QStringLiteral("%1 şu an %2 tarafından geri yükleniyor ya da yeni yıla aktarılıyor; o iş bitene "
                                   "kadar açılamaz. Biraz sonra yeniden deneyiniz.")
                        .arg(neyin(kok), kimler(tutanlar)));
}

QString kurumKilidiYolu()
{
    const QString klasor = sys::resolvePath(KurumVeriKlasoru());
    return QFileInfo(klasor).isDir() ? klasor + u'/' + kKilitAdi : QString();
}

}  // namespace

QString KokKullanimKilidi() { return oturum().ProgramKlasoru + u'/' + kKilitAdi; }

QString KurumKullanimKilidi() { return oturum().KurumKodu > 0 ? kurumKilidiYolu() : QString(); }

void KullanimKilitleriniTut()
{
    Kilitler& x = k();
    const Oturum& o = oturum();
    if (o.ProgramKlasoru.isEmpty()) return;
    // The signed-in user is named in every lock line the program writes
    // from now on, and in those it holds.
    const bool kullaniciDegisti = !x.kullaniciVar || x.kullanici != o.KullaniciAdi;
    if (kullaniciDegisti) {
        db::LockOwner sahip;
        sahip.programUser = o.KullaniciAdi;
        db::Engine::setLockOwner(sahip);
        x.kullanici = o.KullaniciAdi;
        x.kullaniciVar = true;
    }
    const bool bizim = x.bizim();
    if (bizim && x.yalniz > 0) return;   // this process's own work holds them alone
    // Held, and still on the files under their names: a lock file deleted
    // or replaced from outside is held anew below (and what it guarded is
    // looked at again by the files' connections).
    if (!kullaniciDegisti && bizim && x.tamam && x.kurumKodu == o.KurumKodu && x.kokKlasoru == o.ProgramKlasoru
        && x.kok.intact() && (o.KurumKodu <= 0 || x.kurum.intact()))
        return;
    if (!bizim) x.yalniz = 0;
    x.tamam = false;
    x.kokKlasoru = o.ProgramKlasoru;
    x.kurumKodu = o.KurumKodu;
    paylasarakTut(x.kok, KokKullanimKilidi(), true);
    if (o.KurumKodu <= 0) {
        x.kurum.release();
        x.tamam = true;
        return;
    }
    const QString kurum = kurumKilidiYolu();
    if (kurum.isEmpty()) {
        // No folder, no files of the institution yet: looked at again at the next opening.
        x.kurum.release();
        return;
    }
    paylasarakTut(x.kurum, kurum, false);
    x.tamam = true;
}

void KullanimKilitleriniBirak()
{
    Kilitler& x = k();
    if (x.bizim() && x.yalniz > 0) return;   // a work of this process holds them alone
    x.kok.release();
    x.kurum.release();
    x.tamam = false;
    x.yalniz = 0;
}

std::unique_ptr<YalnizKullanim> YalnizKullanimAl(bool kokDahil, const QString& isAdi, QString* mesaj)
{
    auto red = [&](const QString& m) {
        if (mesaj) *mesaj = m;
        return std::unique_ptr<YalnizKullanim>();
    };
    // The institution's folder is where its lock lives: the work makes it anyway.
    if (oturum().KurumKodu > 0) sys::makeFolder(KurumVeriKlasoru());
    try {
        KullanimKilitleriniTut();
    } catch (const db::Error& e) {
        return red(e.description());
    }
    Kilitler& x = k();
    const auto ret = [&](bool kok, const db::UsageLock& kilit, const QList<db::UsageLock::Holder>& tutanlar,
                         const QString& dosya) {
        if (kilit.unsupported()) return red(sys::noFileLocksMessage(dosya));
        if (tutanlar.isEmpty() && !QFileInfo::exists(dosya))
            return red(QStringLiteral("'%1' kilit dosyası açılamadı; %2 yapılamaz.").arg(dosya, isAdi.toLower()));
        return red(QStringLiteral("%1 başka bir programda açık: %2. %3 yalnızca bu dosyaları başka hiçbir program "
                                  "açık tutmazken yapılabilir; o programlar kapatıldıktan sonra yeniden deneyiniz.")
                       .arg(neyin(kok), kimler(tutanlar), isAdi));
    };
    // In the order of the shared holds (Kilitler.h): the data root's, then the institution's.
    QList<db::UsageLock::Holder> tutanlar;
    const bool kurumVar = oturum().KurumKodu > 0;
    if (kokDahil && !x.kok.holdAlone(KokKullanimKilidi(), &tutanlar))
        return ret(true, x.kok, tutanlar, KokKullanimKilidi());
    if (kurumVar && !x.kurum.holdAlone(KurumKullanimKilidi(), &tutanlar)) {
        x.kok.backToShared();
        return ret(false, x.kurum, tutanlar, KurumKullanimKilidi());
    }
    ++x.yalniz;
    return std::unique_ptr<YalnizKullanim>(new YalnizKullanim(kokDahil));
}

QString YalnizKullanim::kayip(const QString& isAdi) const
{
    Kilitler& x = k();
    QStringList kayiplar;
    if (kok_ && !(x.kok.alone() && x.kok.intact())) kayiplar << KokKullanimKilidi();
    if (oturum().KurumKodu > 0 && !(x.kurum.alone() && x.kurum.intact())) kayiplar << KurumKullanimKilidi();
    if (kayiplar.isEmpty()) return {};
    for (QString& d : kayiplar) d = QDir::toNativeSeparators(d);
    return QStringLiteral("%1 sürerken kullanım kilidi dosyası (%2) dışarıdan silindi ya da değiştirildi; başka bir "
                          "program dosyaları bu arada açmış olabilir. %1 durduruldu.")
        .arg(isAdi, kayiplar.join(QStringLiteral(", ")));
}

QString BaskaKullananlar(bool kokDahil, const QString& isAdi)
{
    QString mesaj;
    return YalnizKullanimAl(kokDahil, isAdi, &mesaj) ? QString() : mesaj;
}

YalnizKullanim::~YalnizKullanim()
{
    Kilitler& x = k();
    if (!x.bizim() || x.yalniz <= 0) return;
    if (--x.yalniz > 0) return;
    x.kok.backToShared();
    x.kurum.backToShared();
}

}  // namespace core
