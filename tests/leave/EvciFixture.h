/*
 * Adds a small set of boarders to the student fixture, for leave tests to load into a year
 * database. ornekYurt writes the rooms first and then hands each sample student to ogrenciEkle,
 * which stores a general row and a boarding row under the same number.
 */
#pragma once
// Home-leave students in the scratch year files of the student fixture:
// rooms, boarding rows with their home-leave flags and names.

#include "tests/students/OgrenciFixture.h"

namespace leavetest {

class EvciFixture : public studenttest::OgrenciFixture {
protected:
    struct Ogr {
        qint64 no;
        QString adi, soyadi, sinif;
        QString bina, kat, oda;
        // On by default, so a student without home leave has to say false, as 104 does below.
        bool evci = true;
        QString cikis = QString(), donus = QString();  // A_Ogr_EvciCikis / A_Ogr_EvciDonus
    };
    void ogrenciEkle(db::Database& v, const Ogr& o)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) VALUES (?,?,?,?)",
                  {o.no, o.adi, o.soyadi, o.sinif}, db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_Evci, A_Ogr_EvciCikis, A_Ogr_EvciDonus) VALUES (?,?,?,?,?,?,?)",
                  {o.no, o.bina, o.kat, o.oda, o.evci ? QStringLiteral("1") : QStringLiteral("0"), o.cikis, o.donus},
                  db::FailOnError);
    }
    // Two buildings (one with a quote in its name), nine students.
    void ornekYurt(db::Database& v)
    {
        oda(v, "A", "1", "101");
        oda(v, "A", "1", "102");
        oda(v, "A", "2", "201");
        oda(v, "B'", "1", "11");
        // Edge cases sit among the plain rows. 90 is inserted after 103, so insertion order is not
        // number order; 105 has no room at all; 106 has a building and a room but no floor; 107
        // carries 2 in both the leaving and the returning field.
        const Ogr ogr[] = {
            {100, "Bora", "Ak", "9-A", "A", "1", "101"},   {101, "Cansu", "Bal", "9-B", "A", "1", "102"},
            {102, "Can", "Cem", "10-A", "A", "2", "201"},  {103, "Ali", "Dağ", "10-B", "B'", "1", "11"},
            {90, "Zeki", "Er", "11-A", "A", "1", "101"},   {104, "Veli", "Su", "9-A", "A", "1", "101", false},
            {105, "Çağla", "Öz", "12-A", "", "", "", true}, {106, "Ece", "Işık", "11-B", "A", "", "201"},
            {107, "Ilgın", "İnce", "9-C", "A", "2", "201", true, "2", "2"},
        };
        for (const Ogr& o : ogr)
            ogrenciEkle(v, o);
    }
};

}  // namespace leavetest
