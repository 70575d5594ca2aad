#pragma once
// The search for a student across every school year of the institution:
// each year folder, newest first, its KONAKLIK.MDB and then its ARSIV.MDB,
// every file on a read-only handle of its own (the shared year handle is
// never touched). Matching rows come per file in ascending school number.
//
//   GecmisAramaKriteri k = GecmisAramaKriteriOku(no, okulNo, ad, soyad, tamAd);
//   GecmisAramaSonucu s = GecmisYillardaAra(k, gozlemci);

#include "platform/db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace students {

struct GecmisAramaKriteri {
    qint64 konaklikNo = 0;   // 0: not given
    qint64 okulNo = 0;       // 0: not given
    QString adi, soyadi;     // trimmed; "": not given
    bool tamAd = false;      // names equal the typed text (else contain it)
    QString hata;            // a number box whose number fits no long integer
    bool bos() const { return konaklikNo == 0 && okulNo == 0 && adi.isEmpty() && soyadi.isEmpty(); }
};

// The criteria from the four boxes: a number box counts only when its text
// is numeric (else 0, not given); a number beyond a long integer sets `hata`.
GecmisAramaKriteri GecmisAramaKriteriOku(const QString& konaklikNo, const QString& okulNo, const QString& adi,
                                         const QString& soyadi, bool tamAd);

// The query of one file, criteria bound as parameters. The contains form
// uses the engine's wildcard around the typed text, whose own wildcard
// characters match only themselves.
struct GecmisAramaSorgusu {
    QString sql;
    db::Params params;
};
GecmisAramaSorgusu GecmisAramaSorgusuYap(const GecmisAramaKriteri& k);

// One file to search: year folder, file name, the letter shown in the grid.
struct AranacakDosya {
    QString yil;
    QString dosyaAdi;   // "KONAKLIK.MDB" or "ARSIV.MDB"
    QChar harf;         // 'K' or 'A'
    QString yol;
    QString etiket() const { return QLatin1Char('(') + yil + QLatin1Char(')') + dosyaAdi; }
};
// From the year folder list (entry 0 empty, then oldest to newest): the
// newest year first, its year file before its archive.
QList<AranacakDosya> AranacakDosyalar(const QStringList& yillar);

struct BulunanOgrenci {
    QString yil;
    QChar harf;
    qint64 konaklikNo = 0, okulNo = 0;
    QString adi, soyadi, anaAdi, babaAdi;
};

enum class DosyaDurumu { Arandi, Yok, Bozuk, Acilamadi };

// What the screen is told during a search. `bulundu` and `suruyor` decide
// whether the search goes on.
struct AramaGozlemcisi {
    std::function<void(int dosyaSayisi)> basliyor;             // files to search (two a year)
    std::function<void(const AranacakDosya&)> dosyaBasliyor;   // status line, one yield
    std::function<void(const BulunanOgrenci&)> bulundu;
    std::function<void(const AranacakDosya&)> bozukDosya;      // the damaged-file message
    std::function<void()> dosyaBitti;                          // one progress step
    std::function<bool()> suruyor;                             // false once stopped
};

// Searches one file. A missing file gives Yok and nothing else; a file the
// layer reports as damaged Bozuk (after `bozukDosya`); any other failure to
// open or query it Acilamadi. Rows added before a failure stay added.
DosyaDurumu DosyadaAra(const AranacakDosya& dosya, const GecmisAramaKriteri& k, const AramaGozlemcisi& g);

struct GecmisAramaSonucu {
    bool tekYil = false;          // one year folder or none: nothing searched
    int bulunan = 0;
    bool durduruldu = false;
    QStringList aranamayanlar;    // labels of the damaged files and those that could not be opened
};
GecmisAramaSonucu GecmisYillardaAra(const GecmisAramaKriteri& k, const AramaGozlemcisi& g);

// Messages of the screen.
QString TekYilMesaji();
QString BozukDosyaMesaji(const AranacakDosya& dosya);
// The end message: the count or "not found", and the files that could not
// be searched, so that a file left out never reads as "not found".
QString AramaSonucMesaji(const GecmisAramaSonucu& s);
// Where a listed student is recorded: "K" is the year file ("NORMAL"), "A"
// the archive of students who left ("AYRILMA").
QString KayitYeriMesaji(const QString& konaklikNo, const QString& okulNo, const QString& adi, const QString& soyadi,
                        const QString& yil, const QString& harf);

}  // namespace students
