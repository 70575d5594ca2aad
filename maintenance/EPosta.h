#pragma once
// The e-mail settings (emailsmtp.ini) and the address book (email.lst), both
// in the data root, and the message the e-mail window sends.
//
// emailsmtp.ini, section "E-Mail Properties": "SMTP", "AdSoyad", "E-Mail",
// "UserName", "UserPass". The account name and the password are stored
// scrambled (MetinSifrele, kept as base64 so that no byte of the scramble can
// break a line of the file); an empty box stores one blank, which reads back
// as empty. The file is owner-only. email.lst, section "E-Mail": one line per
// name, "name=address text".

#include "platform/http/SmtpSender.h"

#include <QString>
#include <QStringList>

namespace maintenance {

inline const QString kEPostaBolumu = QStringLiteral("E-Mail Properties");
inline const QString kAdresDefteriBolumu = QStringLiteral("E-Mail");

QString EPostaAyarDosyasi();      // <data root>/emailsmtp.ini
QString AdresDefteriDosyasi();    // <data root>/email.lst

struct EPostaAyarlari {
    QString smtp, adSoyad, eMail, kullanici, sifre;   // trimmed when read
    // Server, name and address all given.
    bool tamam() const;
};

EPostaAyarlari EPostaAyarlariniOku(const QString& dosya = EPostaAyarDosyasi());

// Checks the three required boxes in the dialog's order; on the first empty
// one returns its message and sets `eksikAlan` (0 server, 1 name, 2 address).
// A password outside the Turkish code page cannot be stored (alan 4).
// "" when the settings may be written.
QString EPostaAyarlariniDenetle(const EPostaAyarlari& a, int& eksikAlan);

// Writes the five keys in their order and makes the file owner-only.
// "" on success, else a message naming the file.
QString EPostaAyarlariniYaz(const EPostaAyarlari& a, const QString& dosya = EPostaAyarDosyasi());

// The names of the address book in file order (plain-line reading).
QStringList AdresDefteriAdlari(const QString& dosya = AdresDefteriDosyasi());
// The address text stored under a name ("" when it is not there).
QString AdresDefteriAdresi(const QString& ad, const QString& dosya = AdresDefteriDosyasi());
// Stores name=address (a new name appended, a known one replaced); an empty
// name or address stores nothing.
void AdresDefterineYaz(const QString& ad, const QString& adres, const QString& dosya = AdresDefteriDosyasi());

// "&Gönder" is offered when the recipient text is not empty and holds "@".
bool GonderilebilirMi(const QString& kime);

// The e-mail window's message: the sender from the settings, the attachment
// only when the path names an existing file.
http::MailMessage EPostaIletisi(const EPostaAyarlari& a, const QString& kime, const QString& konu,
                                const QString& metin, const QString& dosya);

}  // namespace maintenance
