#pragma once
// The message settings of one institution and school year: the row of
// SabitBilgiler in the year file KONAKLIK.MDB (country code, digit counts of
// the operator prefix and the subscriber number, the gateway account stored
// scrambled, messages per gateway request). They are read afresh from the
// file whenever a screen needs them; nothing keeps an earlier year's values.
//
//   const VodAyarOkumasi o = SmsAyarlariniOku(core::YilVeritabaniAc());
//   if (!o.satirVar) tell the user kVarsayilanAyarMetni, then go on with o.ayarlar
//
// Where the gateway is comes from the Linux settings file <data root>/linux.conf,
// group [vod]:
//
//   [vod]
//   adres=https://sms.example.com.tr      scheme and host of the web service
//   adAlani=http://tempuri.org/           the service's namespace URI
//   hesapSayfasi=https://sms.example.com.tr/   the account page the settings screen opens
//   baglanti=15                           seconds to connect
//   toplam=60                             seconds for a whole request

#include "core/KayitPlani.h"
#include "platform/db/Database.h"

#include <QString>

namespace sms {

struct VodAyarlari {
    QString UlkeKodu = QStringLiteral("90");
    int GsmNoHane = 7;     // digits of the subscriber number
    int GsmKoduHane = 3;   // digits of the operator prefix
    QString SmsKullanici;  // plain
    QString SmsSifre;      // plain
    int SmsPaket = 100;    // messages per gateway request
};

struct VodAyarOkumasi {
    VodAyarlari ayarlar;
    bool satirVar = false;  // false: the year has no settings row, the defaults stand
};

// What a year without a settings row tells the user before the defaults are used.
inline constexpr QStringView kVarsayilanAyarMetni =
    u"Bu öğretim yılı için VOD ayarları (Sabit Bilgiler) kaydedilmemiş.\r\n"
    u"Varsayılan değerler kullanılacak: Ülke Kodu 90, GSM Kodu 3 hane, GSM No 7 hane, 100 mesaj.";

// What the settings screen loaded: the row it showed and its stored values,
// so that its save writes that row and only the fields the clerk changed.
// The table has no key of its own; its row is known by its place in the
// file (the first one when the screen loaded).
struct SmsAyarHafizasi {
    core::YuklenenDegerler yuklenen{QStringLiteral("SabitBilgiler"), {QStringLiteral("rowid")}};
    qint64 satir = 1;   // the loaded row's place; where a new row goes when none was loaded
};

// The settings row of the open year file; the defaults when it has none.
// With `hafiza`, the row read is remembered for the save. Throws db::Error
// when the file cannot be read.
VodAyarOkumasi SmsAyarlariniOku(db::Database& yil, SmsAyarHafizasi* hafiza = nullptr);

// What the settings screen stores, as its boxes hold it.
struct SabitBilgilerGirdisi {
    QString ulkeKodu;     // stored as typed
    QString gsmNoHane;    // numeric value stored
    QString gsmKoduHane;  // numeric value stored
    QString kullanici;    // trimmed, stored scrambled
    QString sifre;        // trimmed, stored scrambled
    int paket = 40;
};

struct SmsAyarKaydi {
    core::KayitSonucu sonuc;
    QString mesaj;          // Turkish, for a save that wrote nothing; "" otherwise
    VodAyarlari ayarlar;    // the settings now in force
};
// Writes the fields the clerk changed since the load to the row the screen
// loaded (adds the row when none was loaded), one short transaction. A field
// another copy changed too is asked about through `sor` ("Hayır" keeps the
// stored value); a row another copy added meanwhile is asked about field by
// field, one it deleted is not added back. The memory then holds what is
// stored. Throws db::Error, with nothing written.
SmsAyarKaydi SmsAyarlariniKaydet(db::Database& yil, const SabitBilgilerGirdisi& girdi, SmsAyarHafizasi& hafiza,
                                 const core::DegisiklikSorucu& sor);

// The gateway's whereabouts from linux.conf. No address is built in: the
// provider is the school's own choice, and parents' numbers and the account
// must go nowhere until the school has written where its provider is.
struct VodSunucusu {
    QString adres;
    QString adAlani = QStringLiteral("http://tempuri.org/");
    QString hesapSayfasi;
    int baglantiSn = 15;
    int toplamSn = 60;

    // <adres>/Service1.asmx
    QString servisAdresi() const;
    // The account page with the account in memory, scrambled and
    // percent-encoded from its Windows-1254 bytes: ?User=…&Pass=…
    QString hesapSayfasiAdresi(const VodAyarlari& a) const;
};

// What the screens say when linux.conf does not name the gateway (adres) or
// its account page (hesapSayfasi).
QString SunucuAyarlanmamisMetni(QStringView anahtar);

// The account's user and password go only over https with a checked
// certificate (as e-mail goes only over verified TLS): true for an https
// address with a host.
bool GuvenliAdresMi(const QString& adres);
// What the user is told when the linux.conf setting `anahtar` is not such an
// address; nothing has been sent then.
QString GuvensizAdresMetni(QStringView anahtar);

// Reads group [vod] of the file; defaults for what it does not hold.
VodSunucusu VodSunucusunuOku(const QString& ayarDosyasi);
// The same from <data root>/linux.conf.
VodSunucusu VodSunucusunuOku();

}  // namespace sms
