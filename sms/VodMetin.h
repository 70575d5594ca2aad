#pragma once
// The text services every message screen uses before it hands its messages
// to the send dialog: the international number form the gateway expects,
// the folding of Turkish letters to plain ASCII, the sender title in front of
// every message, the recipient rows of one student and the key filters.

#include "sms/VodAyarlari.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace sms {

// "00" + country code + prefix digits + subscriber digits, from whatever a
// phone field holds: only its digits count, the last GsmNoHane of them the
// subscriber number, the GsmKoduHane before them the prefix. "" when the
// text starts with "*" (a number that must never receive messages), when
// either digit count is 0, when there are too few digits or when the
// country code is not made of digits alone (an empty one included) or
// starts with 0.
QString GsmNumarasiDuzenle(const QString& telefon, const VodAyarlari& a);

// A country code is one or more digits, the first of them not 0.
bool UlkeKoduGecerli(const QString& ulkeKodu);

// Turkish letters to ASCII letters, CR LF, "'" and "~" to a blank, "\" to
// "/"; the caller's text changes too. Returns the folded text.
QString TurkceKarakterCevir(QString& metin);
inline QString Katla(QString metin) { return TurkceKarakterCevir(metin); }

// The longest text that goes out: the title, "-" and the message, folded.
inline constexpr int kAzamiMesajUzunlugu = 160;
// title + "-" + message, folded.
QString GonderilecekMetin(const QString& baslik, const QString& mesaj);
// Characters still free: 160 minus the length of the folded text that would
// go out (below 0 when it is too long).
int KalanKarakter(const QString& baslik, const QString& mesaj);

// Why "VOD Gönder" cannot be pressed yet, as the screen shows it beside the
// button; "" when it can (a list shown, a student ticked, a message in the
// "Mesaj" box). `mesajSatirdan`: the box shows the message of the row the
// caret is on (birthday and absence screens) rather than one typed.
QString GonderimEngeli(int listelenen, bool isaretliVar, bool mesajVar, bool mesajSatirdan);

// The sender title: [SMS_BASLIK] OKUL of SMSAIDAT.INI in the data root,
// trimmed; the school name of the year when none is stored.
QString SmsBaslikOku();
// Stores the title as given ("." for one that is empty when trimmed; the
// caller's text changes too). False when it could not be written.
bool SmsBaslikYaz(QString& baslik);
QString SmsBaslikDosyasi();

// One line of the send dialog's list.
struct Alici {
    QString no;      // student number (the school number the screen passes)
    QString adi;
    QString soyadi;
    QString sinif;
    QString kime;    // "V", "A" or "B": first, second or third phone column
    QString gsm;     // normalised number
    QString mesaj;   // folded text
    QString durum;   // "1" once logged
    QString kisiTipi;  // who the screen sends to ("Veli" / "Öğrenci"); not on the wire
};
using AliciListesi = QVector<Alici>;

// The rows of one student. `telefonlar` holds the texts of the three phone
// columns (missing ones count as empty). Mode 1, 2, 3: that column alone as
// "V"; 4: the first column that gives a number, as "V"; 5: all three as "V",
// "A", "B", a second or third equal to the first and a third equal to the
// second dropped. Any other mode adds nothing. Returns the rows added.
int AliciEkle(AliciListesi& liste, int mod, const QStringList& telefonlar, qint64 ogrenciNo, const QString& adi,
              const QString& soyadi, const QString& sinif, const QString& mesaj, const VodAyarlari& a,
              const QString& kisiTipi = QString());

// Digit boxes of the settings screen: digits, ".", Backspace and Enter pass;
// every other key gives 0.
int RakamTusKontrol(int tus);

}  // namespace sms
