#pragma once
// The two data tests of the stored student records: for each student of a
// range, one message per ticked field that is empty. A result is a list of
// grid rows: a student row (the student's columns and his first message or
// ""), a continuation row per further message (only the message), and at
// most one empty row at the end.
//
// The fixed test (21 fields of OgrenciGenel and OgrenciKonaklik) walks the
// students in boarding-number order and keeps those inside the chosen key's
// range; the chosen-field test (25 fields of OgrenciGenel) walks the chosen
// index from a seek on the start key up to the end key. Text keys compare in
// the database's Turkish order.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace students {

struct TestAlani {
    QString baslik;   // caption in the field list
    QString kolon;
    QString mesaj;    // written when the value is missing
};
const QVector<TestAlani>& BilgiTestAlanlari();   // 21 rows, the fixed test
const QVector<TestAlani>& KontrolAlanlari();     // 25 rows, the chosen-field test

// Null, or a text that is empty once trimmed; a stored 0 is present.
bool DegerEksik(const db::Value& deger);

using TestSatirlari = QVector<QStringList>;

// --- The fixed test.
enum class TestAnahtari { Numara, Adi, Soyadi, Sinif };
QString AnahtarEtiketi(TestAnahtari a);   // "Numara", "Adı", "Soyadı", "Sınıf"
struct TestAraligi {
    TestAnahtari anahtar = TestAnahtari::Numara;
    QString baslangic, bitis;   // "" : open
};
// Whether a student's key lies in the range: numbers compare as numbers
// (a non-numeric bound counts 0); a text key from the start key on, and up
// to the end key over as many letters as the end key has ("B" takes BARIŞ).
bool AraliktaMi(const TestAraligi& r, const db::Value& anahtar);
// Rows of five columns: boarding number, first name, surname, class, message.
// `isaretli` holds one tick per row of BilgiTestAlanlari.
TestSatirlari BilgiKontrolTara(db::Database& v, const QVector<bool>& isaretli, const TestAraligi& aralik);
// The rows the list takes: those with a message, or every row but the
// empty one that ends the scan.
TestSatirlari BilgiKontrolListesi(const TestSatirlari& sonuc, bool sadeceHatalilar);

// --- The chosen-field test.
enum class TestSirasi { KonsNo, OkulNo, Adi, Soyadi, Sinif };
QString SiraIndeksi(TestSirasi s);   // the index of OgrenciGenel the walk follows
// Rows of six columns: boarding number, school number (0 when empty), first
// name, surname, class, message. `isaretli` holds one tick per row of
// KontrolAlanlari. The end key is inclusive.
TestSatirlari OgrBilgiTestTara(db::Database& v, const QVector<bool>& isaretli, TestSirasi sira,
                               const QString& baslangic, const QString& bitis);

// The messages of the two screens.
QString AlanSecilmediMesaji();          // "Kontrol Edilecek Bilgi seçmelisiniz."
QString HataliOgrenciYokMesaji();       // "Hatalı bilgiye sahip öğrenci bulunamadı."

}  // namespace students
