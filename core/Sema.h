#pragma once
// The layout of every database the system keeps, declared once as data:
// tables with their columns (DAO type, size, empty-text and required flags),
// indexes and relations, and the steps of the schema upgrades.
//
// Plain structures, independent of the database layer; SemaOlusturucu.h
// turns them into files. Column order is part of the layout: several tables
// are read and copied by position.

#include <QString>
#include <QStringList>
#include <vector>

namespace core::sema {

// DAO field type codes.
enum class Tur : int { EvetHayir = 1, Bayt = 2, Tamsayi = 3, Uzun = 4, Cift = 7, Tarih = 8, Metin = 10, Not = 12 };

struct Kolon {
    QString ad;
    Tur tur = Tur::Metin;
    int boyut = 0;            // Metin: characters
    bool bosMetin = true;     // accepts "" (Metin and Not only)
    bool gerekli = false;
    bool otomatikSayi = false;
};

struct Indeks {
    QString ad;
    QStringList kolonlar;
    bool birincil = false;
    bool tekil = false;
    bool gerekli = false;
};

struct Iliski {
    QString ad;
    QString tablo;            // primary side
    QString yabanciTablo;
    QStringList kolonlar;
    QStringList yabanciKolonlar;
    int ozellikler = 0;       // 256 = cascade update
};

struct Tablo {
    QString ad;
    std::vector<Kolon> kolonlar;
    std::vector<Indeks> indeksler;

    const Kolon* kolon(const QString& ad) const;   // case-insensitive
    const Indeks* indeks(const QString& ad) const;
};

struct Veritabani {
    QString dosyaAdi;
    std::vector<Tablo> tablolar;
    std::vector<Iliski> iliskiler;

    const Tablo* tablo(const QString& ad) const;   // case-insensitive
};

// A column that an upgrade adds to a table when it is missing.
struct EkKolon {
    QString tablo;
    Kolon kolon;
};

// An index that an upgrade adds to a table when it is missing.
struct EkIndeks {
    QString tablo;
    Indeks indeks;
};

// A Null fill of an upgrade: UPDATE <tablo> SET <kolon>=<deger> WHERE <kolon> IS NULL.
struct NullDoldurma {
    QString tablo;
    QString kolon;
    QString degerSql;  // a literal: 0, '' or '19:00'
};

// A table an upgrade makes when it is missing, by one Jet CREATE TABLE
// statement, then the columns it adds to it.
struct YeniTablo {
    QString ad;
    QString createSql;
    std::vector<Kolon> kolonlar;     // what the statement makes
    std::vector<Indeks> indeksler;   // what the statement makes
    std::vector<Kolon> ekKolonlar;   // added afterwards, each when missing

    Tablo tablo() const;             // the table as it stands afterwards
};

// ---------------------------------------------------------------------------
// Settings database Startup.mdb

// The template Startup.mdx: SabitBilgiler (first eight columns) and Kullanicilar.
const Veritabani& StartupSablonu();
// Columns of SabitBilgiler the settings upgrade adds, in order.
const std::vector<EkKolon>& StartupEkKolonlari();
// Null fills of the settings upgrade, in order.
const std::vector<NullDoldurma>& StartupNullDoldurmalari();
// The study-hall periods table (made and seeded by the upgrade).
const YeniTablo& EtutSaatTablosu();
// Kurumlar, made at run time when it cannot be opened.
const Tablo& KurumlarTablosu();
// SabitBilgiler.index1 (school name, year): in the template and added by the
// settings upgrade; the letter screens look the year's row up by it.
const Indeks& SabitBilgilerIndex1();

// ---------------------------------------------------------------------------
// Year database KONAKLIK.MDB / ARSIV.MDB

// The template KONAKLIK.mdx: the base tables.
const Veritabani& YilSablonu();
// First stage: columns added in this order (step 3).
const std::vector<EkKolon>& YilEkKolonlari1();
// Columns brought to Text(50) with empty text allowed (step 4).
const std::vector<EkKolon>& YilGenisletilenKolonlar();
// VOD tables of the year file (steps 6-7).
const std::vector<YeniTablo>& YilVodTablolari();
// The eleven money and bed columns created as Double when still missing (step 8).
const QStringList& YilDoubleYedekKolonlari();
// Further columns (step 9).
const std::vector<EkKolon>& YilEkKolonlari2();
// Null fills (step 10).
const std::vector<NullDoldurma>& YilNullDoldurmalari();
// ETUTDEVAM, BOLUMLER, ALANLAR (steps 11-13).
const YeniTablo& EtutDevamTablosu();
// The (student, date) index of ETUTDEVAM, added when missing right after the
// table: range deletes and per-student reads of study-hall absences use it.
const Indeks& EtutDevamIndeksi();
const YeniTablo& BolumlerTablosu();
const YeniTablo& AlanlarTablosu();
// Second stage: home-leave columns, boarding type, EvciIzinleri and its index.
const std::vector<EkKolon>& YilEkKolonlari3();
const Tablo& EvciIzinleriTablosu();
// Indexes of the year tables whose rows are read, counted or deleted by a
// student's number (a student's items and study-hall seat), added when
// missing at the end of the first stage. Without them every such query
// reads the whole table, and a screen that asks once a student grows with
// the square of the school.
const std::vector<EkIndeks>& YilEkIndeksleri();
// The study-hall seat table (conversion of the old study-hall tables).
const Tablo& EtutOgrencileriTablosu();
// The holiday calendar, made at run time by the calendar screen.
const Tablo& TakvimTablosu();
// Name of the relation and index that mark a file of the older layout.
QString EskiIliskiAdi();

// The complete current layout of a year file: the template followed by every
// upgrade step, as a fresh file looks after its first upgrade.
Veritabani YilGuncelSema();

// ---------------------------------------------------------------------------
// Files made wholly by code

// VOD.mdb: SabitBilgiler (unused), SMSLog, SMSDetay and the relation SMSSession.
const Veritabani& VodSema();
// Fields added to VOD.mdb on every open, in order (table, column).
const std::vector<EkKolon>& VodEkKolonlari();
// SerbestListeler.mdb.
const Veritabani& SerbestListelerSema();

// ---------------------------------------------------------------------------
// School-program databases (written by Kayitgecir, read by the import)

const Veritabani& OkulStartupSema();  // Startup.mdb / Startup.mdx of the tool
const Veritabani& VtlSema();          // 1/Vtl.mdb
const Veritabani& OgrenciSema();      // 1/<year>/Ogrenci.mdb
const Veritabani& TelnotuSema();      // <code>/<year>/Telnotu.Mdb

}  // namespace core::sema
