/*
 * Checks how the settings in linux.conf turn into a command to start, and what holds when a
 * program is not there. Each program has a key that names its group in the file; command() gives
 * the program and its arguments, and available() tells whether it can be started. The file is
 * written into a scratch folder, which the first test also makes the data root, since relative
 * program paths and the file itself are looked up there. The last test compares commands before
 * and after the template is written, so the template may not change behaviour.
 */
#include "platform/sys/OutsidePrograms.h"

#include <gtest/gtest.h>

#include "platform/sys/DataRoot.h"
#include "tests/platform/sys/SysTestHelpers.h"

using namespace sys;
using testsupport::ScratchDir;

namespace {

QString executable(const ScratchDir& dir, const QString& name)
{
    const QString path = dir.file(name);
    // The name may contain a folder, as in Telnotu/TELNOTUkon, which must exist before the file
    // can be written.
    QDir().mkpath(QFileInfo(path).path());
    testsupport::writeBytes(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

}  // namespace

TEST(OutsidePrograms, ConfiguredUnsetAndMissingPrograms)
{
    ScratchDir dir;
    // The data root is shared by the whole process, so it is put back at the end. The checks in
    // between are EXPECT, which do not leave the test on failure, so that line is still reached.
    const QString savedRoot = DataRoot::path();
    DataRoot::setPath(dir.path());
    const QString devamsizlik = executable(dir, "araclar/Devamsizlik");
    executable(dir, "Telnotu/TELNOTUkon");
    testsupport::writeBytes(dir.file("duz-dosya"), "x");
    // Arguments are split at commas and trimmed, while inner blanks stay: "--kip, iki kelime"
    // becomes "--kip" and "iki kelime".
    testsupport::writeBytes(dir.file("linux.conf"),
                            "[Devamsizlik]\nprogram=" + devamsizlik.toUtf8() +
                                "\narguments=--kip, iki kelime\n"
                                "[TELNOTUkon]\nprogram=telnotu/telnotukon\n"  // relative, any case
                                "[update]\nprogram=" + dir.file("yok/update").toUtf8() + "\n"
                                "[NERKO]\nprogram=" + dir.file("duz-dosya").toUtf8() + "\n"
                                "[Terminal]\nprogram=sh\n"
                                "[Word]\nprogram=\n");

    const OutsidePrograms programs;
    EXPECT_EQ(programs.configFile(), dir.path() + "/linux.conf");

    const OutsideCommand d = programs.command(OutsideProgram::Devamsizlik);
    EXPECT_EQ(d.program, devamsizlik);
    EXPECT_EQ(d.arguments, (QStringList{"--kip", "iki kelime"}));

    EXPECT_EQ(programs.command(OutsideProgram::Telnotu).program, dir.path() + "/Telnotu/TELNOTUkon");
    EXPECT_FALSE(programs.available(OutsideProgram::Updater));  // configured but missing
    EXPECT_FALSE(programs.available(OutsideProgram::Nerko));    // not executable
    EXPECT_FALSE(programs.available(OutsideProgram::Uzakyukle)); // never configured
    EXPECT_FALSE(programs.available(OutsideProgram::Word));     // emptied by the user
    // Only the ending is compared, because the folder that holds sh differs between machines.
    EXPECT_TRUE(programs.command(OutsideProgram::Terminal).program.endsWith("/sh"));  // found on PATH
    EXPECT_TRUE(programs.command(OutsideProgram::Updater).arguments.isEmpty());
    DataRoot::setPath(savedRoot);
}

TEST(OutsidePrograms, MissingBehaviourAndKeys)
{
    struct Row { OutsideProgram which; const char* key; WhenMissing missing; };
    const Row rows[] = {
        {OutsideProgram::Nerko, "NERKO", WhenMissing::Nothing},
        {OutsideProgram::Updater, "update", WhenMissing::Message},
        {OutsideProgram::Uzakyukle, "Uzakyukle", WhenMissing::Message},
        {OutsideProgram::Kayitgecir, "Kayitgecir", WhenMissing::Message},
        {OutsideProgram::Devamsizlik, "Devamsizlik", WhenMissing::Message},
        {OutsideProgram::Telnotu, "TELNOTUkon", WhenMissing::Nothing},
        {OutsideProgram::Arj, "arj", WhenMissing::Message},
        {OutsideProgram::Terminal, "Terminal", WhenMissing::Nothing},
        {OutsideProgram::AddPrinter, "AddPrinter", WhenMissing::Nothing},
        {OutsideProgram::Word, "Word", WhenMissing::Nothing},
        {OutsideProgram::Excel, "Excel", WhenMissing::Nothing},
    };
    // The equal count makes a program added to all() fail here until it also gets a row.
    ASSERT_EQ(OutsidePrograms::all().size(), static_cast<qsizetype>(std::size(rows)));
    for (const Row& row : rows) {
        EXPECT_EQ(OutsidePrograms::key(row.which), row.key);
        EXPECT_EQ(OutsidePrograms::whenMissing(row.which), row.missing) << row.key;
    }
}

TEST(OutsidePrograms, TemplateLeavesTheDefaultsInForce)
{
    ScratchDir dir;
    // Built while no linux.conf exists, so these commands are the defaults the template is
    // measured against.
    const OutsidePrograms withoutFile(dir.file("linux.conf"));
    QList<OutsideCommand> before;
    for (OutsideProgram p : OutsidePrograms::all())
        before.append(withoutFile.command(p));

    ASSERT_TRUE(withoutFile.writeTemplateIfMissing());
    // 0600: the owner alone may read and write the file.
    EXPECT_EQ(systest::mode(dir.file("linux.conf")), 0600);
    const QByteArray text = testsupport::readBytes(dir.file("linux.conf"));
    EXPECT_TRUE(text.contains("[Kayitgecir]"));
    // The database maintenance repairs by itself: no group for a program
    // nothing starts.
    EXPECT_FALSE(text.contains("[ZOVEVORO]"));
    // The leading semicolon makes the line a comment: the setting is shown to the user but not in
    // force.
    EXPECT_TRUE(text.contains(";arguments=--writer"));

    const OutsidePrograms withFile(dir.file("linux.conf"));
    // Both loops walk all() in the same order, so index i pairs each program with its earlier
    // command.
    int i = 0;
    for (OutsideProgram p : OutsidePrograms::all()) {
        EXPECT_EQ(withFile.command(p).program, before[i].program) << OutsidePrograms::key(p).toStdString();
        EXPECT_EQ(withFile.command(p).arguments, before[i].arguments);
        ++i;
    }
    // A user's file is never overwritten.
    testsupport::writeBytes(dir.file("linux.conf"), "[update]\nprogram=x\n");
    // An existing file counts as success: the call returns true and leaves the bytes alone.
    EXPECT_TRUE(withFile.writeTemplateIfMissing());
    EXPECT_EQ(testsupport::readBytes(dir.file("linux.conf")), "[update]\nprogram=x\n");
}
