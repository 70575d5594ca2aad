/*
 * Keeps the mail account and the address book in two INI files of the program folder and builds
 * the outgoing message from the account. Settings come in through Oku, with Ac added for user name
 * and password, and go out through Gizle in one save that is read back for comparison.
 * EPostaAyarlariniDenetle belongs before EPostaAyarlariniYaz: it names the field that cannot be
 * stored, while the writer can only report that the file was not written. No settings are kept
 * here between calls.
 */
#include "maintenance/EPosta.h"

#include "core/MetinSifrele.h"
#include "core/Oturum.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/ini/LineFile.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFileInfo>

namespace maintenance {

namespace {

// The trim turns the single blank of an empty account value into an empty text and drops the blank
// Gizle puts behind the base64, so Ac gets bare base64 or nothing.
QString Oku(const QString& dosya, const QString& anahtar)
{
    return ini::IniOkuYaz(QStringLiteral("GET"), dosya, kEPostaBolumu, anahtar).trimmed();
}

// Account values go scrambled and then base64, so the stored text is plain
// ASCII; an empty value is one blank.
QString Gizle(const QString& deger)
{
    if (deger.isEmpty()) return QStringLiteral(" ");
    return QString::fromLatin1(core::MetinSifreleBayt(text::toCp1254(deger)).toBase64()) + u' ';
}

// Undoes Gizle from the outside in: base64, then the scramble, then the code page. Expects the
// text already trimmed by Oku; an empty text stays empty.
QString Ac(const QString& saklanan)
{
    if (saklanan.isEmpty()) return {};
    return text::fromCp1254(core::MetinCozBayt(QByteArray::fromBase64(saklanan.toLatin1())));
}

}  // namespace

QString EPostaAyarDosyasi()
{
    return QDir(core::oturum().ProgramKlasoru).filePath(QStringLiteral("emailsmtp.ini"));
}

QString AdresDefteriDosyasi()
{
    return QDir(core::oturum().ProgramKlasoru).filePath(QStringLiteral("email.lst"));
}

// User name and password do not count: a server that asks for no login is complete without them.
bool EPostaAyarlari::tamam() const
{
    return !smtp.trimmed().isEmpty() && !adSoyad.trimmed().isEmpty() && !eMail.trimmed().isEmpty();
}

EPostaAyarlari EPostaAyarlariniOku(const QString& dosya)
{
    EPostaAyarlari a;
    a.smtp = Oku(dosya, QStringLiteral("SMTP"));
    a.adSoyad = Oku(dosya, QStringLiteral("AdSoyad"));
    a.eMail = Oku(dosya, QStringLiteral("E-Mail"));
    a.kullanici = Ac(Oku(dosya, QStringLiteral("UserName"))).trimmed();
    a.sifre = Ac(Oku(dosya, QStringLiteral("UserPass"))).trimmed();
    return a;
}

QString EPostaAyarlariniDenetle(const EPostaAyarlari& a, int& eksikAlan)
{
    eksikAlan = -1;
    if (a.smtp.trimmed().isEmpty()) {
        eksikAlan = 0;
        return QStringLiteral("E-Mail'inizin yerine ulaşması için SMTP Server adını doğru olarak girmeniz gerekir.");
    }
    if (a.adSoyad.trimmed().isEmpty()) {
        eksikAlan = 1;
        return QStringLiteral("E-Mail'inizin yerine ulaşması için Adınız ve Soyadınızı giriniz.");
    }
    if (a.eMail.trimmed().isEmpty()) {
        eksikAlan = 2;
        return QStringLiteral("E-Mail'inizin yerine ulaşması için E-Mail adresinizi giriniz.");
    }
    // Stored as typed or not at all: the file cannot hold every text.
    const std::pair<const QString*, QString> metinler[] = {{&a.smtp, QStringLiteral("SMTP Server")},
                                                            {&a.adSoyad, QStringLiteral("Ad Soyad")},
                                                            {&a.eMail, QStringLiteral("E-Mail Adresi")}};
    // The array follows the field numbers, so i doubles as eksikAlan; an entry put in the middle
    // would point the caller at the wrong box.
    for (int i = 0; i < 3; ++i) {
        const QString hata = ini::IniDegeriHatasi(*metinler[i].first, metinler[i].second);
        if (!hata.isEmpty()) {
            eksikAlan = i;
            return hata;
        }
    }
    if (!core::MetinSifreleyebilirMi(a.kullanici)) {
        eksikAlan = 3;
        return QStringLiteral("Kullanıcı Adı saklanamayan bir harf içeriyor.");
    }
    if (!core::MetinSifreleyebilirMi(a.sifre)) {
        eksikAlan = 4;
        return QStringLiteral("Kullanıcı Şifre saklanamayan bir harf içeriyor.");
    }
    return {};
}

QString EPostaAyarlariniYaz(const EPostaAyarlari& a, const QString& dosya)
{
    // Nothing of the account may stand readable, even for a moment: an old
    // file is made owner-only before the write (which keeps its
    // permissions), a new one is born owner-only.
    const QString yol = sys::resolvePath(dosya);
    // An existing file that cannot be restricted ends the save here, before any value is changed.
    if (QFileInfo::exists(yol) && !sys::applyOwnerOnly(yol))
        return QStringLiteral("%1 dosyası yazılamadı.").arg(QFileInfo(dosya).fileName());
    // Every value in one write: a refused save leaves the file as it was
    // (no file at all, when there was none), never half of the account.
    ini::IniFile ayar(dosya);
    const auto yaz = [&](const char* anahtar, const QString& deger) {
        ayar.setValue(kEPostaBolumu, QString::fromLatin1(anahtar), deger);
    };
    yaz("SMTP", a.smtp);
    yaz("AdSoyad", a.adSoyad);
    yaz("E-Mail", a.eMail);
    yaz("UserName", Gizle(a.kullanici.trimmed()));
    yaz("UserPass", Gizle(a.sifre.trimmed()));
    if (!ayar.save()) return QStringLiteral("%1 dosyası yazılamadı.").arg(QFileInfo(dosya).fileName());
    sys::applyOwnerOnly(yol);
    // The save is proved through the normal reading path, so the password is also unscrambled
    // once. Reading trims, hence the comparison with trimmed values: a server typed with a blank
    // at either end comes back without it and still matches.
    const EPostaAyarlari geri = EPostaAyarlariniOku(dosya);
    if (geri.smtp != a.smtp.trimmed() || geri.eMail != a.eMail.trimmed() || geri.sifre != a.sifre.trimmed())
        return QStringLiteral("%1 dosyası yazılamadı.").arg(QFileInfo(dosya).fileName());
    return {};
}

QStringList AdresDefteriAdlari(const QString& dosya)
{
    return ini::namesBeforeEquals(dosya);
}

QString AdresDefteriAdresi(const QString& ad, const QString& dosya)
{
    if (ad.isEmpty()) return {};
    return ini::IniOkuYaz(QStringLiteral("GET"), dosya, kAdresDefteriBolumu, ad);
}

void AdresDefterineYaz(const QString& ad, const QString& adres, const QString& dosya)
{
    if (ad.isEmpty() || adres.isEmpty()) return;
    ini::IniOkuYaz(QStringLiteral("WRITE"), dosya, kAdresDefteriBolumu, ad, adres);
}

bool GonderilebilirMi(const QString& kime)
{
    return !kime.isEmpty() && kime.contains(u'@');
}

http::MailMessage EPostaIletisi(const EPostaAyarlari& a, const QString& kime, const QString& konu,
                                const QString& metin, const QString& dosya)
{
    http::MailMessage m;
    m.server = a.smtp.trimmed();
    m.fromAddress = a.eMail.trimmed();
    m.fromName = a.adSoyad.trimmed();
    m.to = kime;
    m.subject = konu;
    m.body = metin;
    // A path to a folder or to a file since removed leaves the message without an attachment, and
    // nothing reports it here.
    if (!dosya.isEmpty() && QFileInfo(dosya).isFile()) m.attachment = dosya;
    m.userName = a.kullanici.trimmed();
    // A password goes along only with a user name; one stored alone is left out of the message.
    m.password = m.userName.isEmpty() ? QString() : a.sifre.trimmed();
    return m;
}

}  // namespace maintenance
