/*
 * Fills a year database with a fixed set of schools, departments and students and reads filled
 * grids back as text lists. Control runs from ornekOkullar through the small insert helpers to
 * kayitEkle, which hands each record to ogrenciEkle of BelgeFixture. A derived fixture calls
 * ornekOkullar once in its SetUp, after the base SetUp. The expected names, orders and stored
 * pages of the tests rest on these exact rows, so an edit here reaches all of them.
 */
#pragma once
// Schools, departments and students for the lists by department, boarding
// type and gender: two schools numbering their departments alike, a school
// without a name, a student whose school row is missing, one without gender,
// a scholarship holder and a day student.

#include "platform/grid/Grid.h"
#include "tests/documents/BelgeFixture.h"

namespace documentstest {

// The texts of grid column `c`, rows 1 onwards.
inline QStringList kolon(const grid::Grid& g, int c)
{
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r)
        l << g.text(r, c);
    return l;
}

class OgrenciListeFixture : public BelgeFixture {
protected:
    void okulEkle(db::Database& v, qint64 no, const QString& adi)
    {
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (?,?)", {no, adi}, db::FailOnError);
    }
    void bolumEkle(db::Database& v, qint64 okul, qint64 no, const QString& adi)
    {
        v.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (?,?,?)", {okul, no, adi},
                  db::FailOnError);
    }
    // Filled by position, so the order of the members is part of every row below. `okulNo` is the
    // student's number at school and goes to Ogr_Numarasi, while `okul` is the key of the Okul
    // row; mixing them up still compiles.
    struct Kayit {
        qint64 no, okulNo;
        QString adi, soyadi, sinif;
        qint64 okul, bolum;
        QString turu;
        QVariant cinsiyet;
        QString bina, kat, oda, yatak, veliAdresi;
    };
    void kayitEkle(db::Database& v, const Kayit& k)
    {
        ogrenciEkle(v, {k.no, k.adi, k.soyadi, k.sinif, k.bina, k.kat, k.oda,
                        {{"Ogr_Numarasi", k.okulNo}, {"Ogr_BolumNo", k.bolum}, {"Ogr_Turu", k.turu},
                         {"Ogr_Nufus_Cinsiyet", k.cinsiyet}, {"Ogr_Veli_Ev_Adresi", k.veliAdresi},
                         {"A_Ogr_Okul_No", k.okul}, {"A_Ogr_Yatak_No", k.yatak}}});
    }
    void ornekOkullar(db::Database& v)
    {
        okulEkle(v, 1, "Merkez Anadolu Lisesi");
        okulEkle(v, 2, "Atatürk Mesleki ve Teknik Anadolu Lisesi");
        // The name is blanks, not NULL, and no student below attends this school.
        okulEkle(v, 3, "  ");
        okulEkle(v, 4, "Fen Lisesi");
        bolumEkle(v, 1, 1, "Sayısal");
        bolumEkle(v, 1, 3, "Sözel");
        bolumEkle(v, 1, 2, "Eşit Ağırlık");
        bolumEkle(v, 2, 1, "Bilişim Teknolojileri");
        bolumEkle(v, 2, 2, "Elektrik-Elektronik Teknolojisi Alanı");
        bolumEkle(v, 2, 5, "Makine Teknolojisi");
        const QVariant bos;  // no gender stored
        // Student 207 has department 5 at school 1, which only school 2 defines, so the department
        // must stay empty. Student 206 points to school 9, which has no row. The apostrophe in the
        // building of 204 checks that values are bound and not pasted into SQL.
        const Kayit kayitlar[] = {
            {200, 512, "Ayşe", "Yılmaz", "10-A", 1, 1, "0", "K", "A", "1", "101", "2", "Kışla Mah. 3. Sok. No:5 Çorum"},
            {201, 47, "Mehmet", "Çelik", "11-B", 1, 2, "1", "E", "A", "1", "102", "1", "Cumhuriyet Cad. 12"},
            {202, 1003, "Zeynep", "Şahin", "9-A", 1, 1, "1", bos, "A", "2", "201", "3", ""},
            {203, 88, "Ali", "Öztürk", "12-C", 1, 3, "2", "E", "A", "2", "201", "1", "Burslu Sok."},
            {204, 15, "Can", "Demir", "10-B", 2, 1, "0", "E", "B'", "1", "11", "4", "İnönü Bulv. 7"},
            {205, 230, "Elif", "Kaya", "9-B", 2, 2, "1", "K", "A", "1", "101", "1", "Gazi Mah."},
            {206, 77, "İsmail", "Işık", "Hazırlık", 9, 1, "0", "E", "A", "1", "102", "2", "Okulu silinmiş"},
            {207, 61, "Deniz", "Ak", "10-A", 1, 5, "0", "E", "A", "1", "101", "3", ""},
            {208, 19, "Çağrı", "Uçar", "11-A", 2, 5, "3", "K", "", "", "", "", "Gündüzlü Sok."},
        };
        for (const Kayit& k : kayitlar)
            kayitEkle(v, k);
    }
};

}  // namespace documentstest
