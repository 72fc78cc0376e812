// DOSSAVE: a save keeps the file what it was (name, mode, owner, group,
// symbolic and hard links), refuses what may not be written, leaves no
// other file behind, and never waits on a FIFO. The cases that need
// another user run in a child that became nobody; they are skipped, with
// a message, where the tests do not run as root.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "service/dos.h"
#include "tests/unit/service/svcfix.h"

namespace {

const uid_t NOBODY = 65534;

void spit(const std::string &path, const std::string &text) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
    close(fd);
}

struct stat statOf(const std::string &path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

// The names in a folder, hidden ones too.
std::set<std::string> names(const std::string &dir) {
    std::set<std::string> out;
    DIR *d = opendir(dir.c_str());
    if (!d)
        return out;
    while (dirent *e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
            out.insert(e->d_name);
    closedir(d);
    return out;
}

class DosSave : public ::testing::Test {
  protected:
    std::string dir, old, tmpdir;
    void SetUp() override {
        char tmpl[] = "/tmp/rz-save-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        // Another user must reach it for the cases run as nobody.
        chmod(dir.c_str(), 0777);
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        old = cwd;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        // Backups that cannot lie beside a file go to TMPDIR: one of the
        // test's own, so that one left behind is seen.
        tmpdir = dir + "/.tmp";
        ASSERT_EQ(mkdir(tmpdir.c_str(), 01777), 0);
        chmod(tmpdir.c_str(), 01777);
        setenv("TMPDIR", tmpdir.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TMPDIR");
        ASSERT_EQ(chdir(old.c_str()), 0);
        std::string cmd = "chmod -R u+w '" + dir + "' 2>/dev/null; rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    static int save(const char *name, const std::string &text,
                    const DOSFILEID *notOver = nullptr) {
        errno = 0;
        return DOSSAVE(name, text.data(), text.size(), notOver) == 0 ? 0 : errno;
    }
    // Runs what in a child that is user and group nobody; its exit code.
    static int asNobody(const std::function<int()> &what) {
        pid_t pid = fork();
        if (pid == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)
                _exit(99);
            _exit(what());
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }
};

TEST_F(DosSave, KeepsTheFileWhatItWas) {
    spit("real.txt", "old");
    spit("other.txt", "old");
    mkdir("sub", 0755);
    spit("sub/inner.txt", "old");
    struct Case {
        const char *what;
        std::function<void()> make; // beside real.txt, which is there
        const char *name;           // saved under this name
        const char *gets;           // the file that must hold the new text
        int err;                    // 0: saved
    } cases[] = {
        {"the file itself", [] {}, "real.txt", "real.txt", 0},
        {"by another case", [] {}, "REAL.TXT", "real.txt", 0},
        {"a new file", [] {}, "NEW.TXT", "NEW.TXT", 0},
        {"a symbolic link", [] { symlink("real.txt", "link.txt"); }, "LINK.TXT", "real.txt", 0},
        {"a link to a link", [] { symlink("real.txt", "l1"); symlink("l1", "l2"); }, "l2",
         "real.txt", 0},
        {"a link into a folder", [] { symlink("sub/inner.txt", "in.txt"); }, "in.txt",
         "sub/inner.txt", 0},
        {"a relative link in a folder", [] { symlink("../real.txt", "sub/up.txt"); },
         "SUB/UP.TXT", "real.txt", 0},
        {"a dangling link", [] { symlink("made.txt", "dangle.txt"); }, "dangle.txt",
         "made.txt", 0},
        {"a hard link", [] { link("real.txt", "hard.txt"); }, "hard.txt", "real.txt", 0},
        {"mode 0444", [] { chmod("real.txt", 0444); }, "real.txt", nullptr, EACCES},
        {"mode 0000", [] { chmod("real.txt", 0); }, "real.txt", nullptr, EACCES},
        {"a link to a file of mode 0444", [] {
             chmod("real.txt", 0444);
             symlink("real.txt", "ro.txt");
         },
         "ro.txt", nullptr, EACCES},
        {"a folder", [] { mkdir("folder", 0755); }, "FOLDER", nullptr, EISDIR},
        {"a FIFO", [] { mkfifo("pipe", 0600); }, "PIPE", nullptr, EINVAL},
        {"a link to a FIFO", [] { mkfifo("pipe", 0600); symlink("pipe", "pl"); }, "pl",
         nullptr, EINVAL},
        {"a device", [] { symlink("/dev/null", "dev"); }, "dev", nullptr, EINVAL},
        {"a link loop", [] { symlink("loop", "loop"); }, "loop", nullptr, ELOOP},
        {"a missing folder", [] {}, "NODIR/X.TXT", nullptr, ENOENT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string cmd = "rm -rf link.txt l1 l2 in.txt sub/up.txt dangle.txt made.txt "
                          "hard.txt ro.txt folder pipe pl dev loop NEW.TXT";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        chmod("real.txt", 0640);
        spit("real.txt", "old");
        spit("sub/inner.txt", "old");
        c.make();
        std::set<std::string> before = names("."), beforeSub = names("sub");
        struct stat real = statOf("real.txt");
        char onDisk[256];
        ASSERT_NE(DOSPATH(c.name, onDisk, sizeof onDisk), nullptr);
        struct stat named = statOf(onDisk);
        alarm(10); // a save that waits on the FIFO ends the test
        EXPECT_EQ(save(c.name, "new\n"), c.err);
        alarm(0);
        if (c.gets) {
            EXPECT_EQ(slurp(c.gets), "new\n");
            if (std::string(c.gets) == "real.txt") {
                struct stat now = statOf("real.txt");
                EXPECT_EQ(now.st_mode, real.st_mode);
                EXPECT_EQ(now.st_uid, real.st_uid);
                EXPECT_EQ(now.st_gid, real.st_gid);
            }
        } else {
            chmod("real.txt", 0640);
            EXPECT_EQ(slurp("real.txt"), "old");
        }
        // The name saved under is what it was: a link stays a link, a FIFO
        // a FIFO.
        if (named.st_mode != 0) {
            EXPECT_EQ(statOf(onDisk).st_mode & S_IFMT, named.st_mode & S_IFMT);
        }
        if (std::string(c.what) == "a hard link") {
            EXPECT_EQ(statOf("hard.txt").st_ino, statOf("real.txt").st_ino);
            EXPECT_EQ(statOf("real.txt").st_nlink, 2u);
            EXPECT_EQ(statOf("real.txt").st_ino, real.st_ino);
        }
        if (std::string(c.what) == "a new file") {
            mode_t mask = umask(0);
            umask(mask);
            EXPECT_EQ(statOf("NEW.TXT").st_mode & 07777, 0666u & ~mask);
        }
        // Nothing else is left beside it, nor in TMPDIR.
        std::set<std::string> after = names(".");
        after.erase("NEW.TXT");
        after.erase("made.txt");
        EXPECT_EQ(after, before);
        EXPECT_EQ(names("sub"), beforeSub);
        EXPECT_TRUE(names(tmpdir).empty());
    }
}

TEST_F(DosSave, NeverOverTheFileItMustNotReplaceByAnyName) {
    spit("notes.txt", "whole");
    spit("other.txt", "other");
    symlink("notes.txt", "soft.txt");
    link("notes.txt", "hard.txt");
    DOSFILEID id{};
    FILE *f = DOSOPEN("NOTES.TXT", "r");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(DOSIDENT(f, &id));
    std::fclose(f);
    for (const char *name : {"notes.txt", "NOTES.TXT", "./Notes.Txt", "soft.txt", "HARD.TXT"}) {
        EXPECT_EQ(save(name, "cut", &id), EEXIST) << name;
        EXPECT_EQ(slurp("notes.txt"), "whole") << name;
    }
    EXPECT_EQ(save("OTHER.TXT", "cut", &id), 0);
    EXPECT_EQ(slurp("other.txt"), "cut");
    EXPECT_EQ(save("FRESH.TXT", "cut", &id), 0);
    EXPECT_EQ(slurp("FRESH.TXT"), "cut");
    EXPECT_FALSE(DOSIDENT(nullptr, &id));
}

TEST_F(DosSave, OnlyRegularFilesOpen) {
    spit("text.txt", "text");
    mkfifo("pipe", 0600);
    symlink("pipe", "pipelink");
    symlink("/dev/zero", "zero");
    symlink("text.txt", "textlink");
    mkdir("folder", 0755);
    struct {
        const char *name, *mode;
        bool opens;
    } cases[] = {
        {"TEXT.TXT", "r", true},   {"textlink", "rb", true}, {"PIPE", "r", false},
        {"pipelink", "r", false},  {"zero", "rb", false},    {"FOLDER", "r", false},
        {"PIPE", "w", false},      {"zero", "w", false},     {"NEW.TXT", "w", true},
        {"NEW.TXT", "wx", false},  {"TEXT.TXT", "a+", true},
    };
    for (const auto &c : cases) {
        alarm(10);
        FILE *f = DOSOPEN(c.name, c.mode);
        alarm(0);
        EXPECT_EQ(f != nullptr, c.opens) << c.name << " " << c.mode;
        if (f)
            std::fclose(f);
    }
    EXPECT_EQ(slurp("text.txt"), "text");
    EXPECT_EQ(statOf("pipe").st_mode & S_IFMT, (mode_t)S_IFIFO);
}

// Root may write anything, so the owner is kept by giving the new file the
// old owner; another user cannot, and the file is written in place.
TEST_F(DosSave, TheOwnerAndGroupStay) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to make files of another user and to become nobody";
    // root saves a file of nobody's
    spit("theirs.txt", "old");
    ASSERT_EQ(chown("theirs.txt", NOBODY, NOBODY), 0);
    chmod("theirs.txt", 0640);
    EXPECT_EQ(save("THEIRS.TXT", "new"), 0);
    struct stat st = statOf("theirs.txt");
    EXPECT_EQ(slurp("theirs.txt"), "new");
    EXPECT_EQ(st.st_uid, NOBODY);
    EXPECT_EQ(st.st_gid, (gid_t)NOBODY);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // nobody saves a file of root's that everyone may write: in place
    spit("shared.txt", "old text");
    chmod("shared.txt", 0666);
    ino_t ino = statOf("shared.txt").st_ino;
    EXPECT_EQ(asNobody([] { return DOSSAVE("SHARED.TXT", "new", 3, nullptr) == 0 ? 0 : errno; }), 0);
    st = statOf("shared.txt");
    EXPECT_EQ(slurp("shared.txt"), "new");
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_gid, 0u);
    EXPECT_EQ(st.st_ino, ino);
    EXPECT_EQ(st.st_mode & 07777, 0666u);

    // ... and is refused one of root's it may not write
    spit("mine.txt", "root's");
    chmod("mine.txt", 0644);
    EXPECT_EQ(asNobody([] { return DOSSAVE("MINE.TXT", "x", 1, nullptr) == 0 ? 0 : errno; }),
              EACCES);
    EXPECT_EQ(slurp("mine.txt"), "root's");

    // a folder nobody may not write: the file it may write is written in
    // place, its backup in TMPDIR goes again, the folder gets nothing
    mkdir("locked", 0755);
    spit("locked/open.txt", "old");
    chmod("locked/open.txt", 0666);
    EXPECT_EQ(asNobody([] { return DOSSAVE("LOCKED/OPEN.TXT", "new!", 4, nullptr) == 0 ? 0 : errno; }),
              0);
    EXPECT_EQ(slurp("locked/open.txt"), "new!");
    EXPECT_EQ(names("locked"), std::set<std::string>{"open.txt"});
    // ... and no new file can be made there
    EXPECT_EQ(asNobody([] { return DOSSAVE("LOCKED/NEW.TXT", "x", 1, nullptr) == 0 ? 0 : errno; }),
              EACCES);
    EXPECT_EQ(names("locked"), std::set<std::string>{"open.txt"});
    EXPECT_TRUE(names(tmpdir).empty());
    std::set<std::string> left = names(".");
    for (const char *n : {"theirs.txt", "shared.txt", "mine.txt", "locked", ".tmp"})
        left.erase(n);
    EXPECT_TRUE(left.empty()) << *left.begin();
}

// Under a file-size limit the save fails whole, by either way of saving:
// the file keeps its old text and nothing is left beside it.
TEST_F(DosSave, ASaveOverTheSizeLimitFailsWhole) {
    const std::string oldText(5000, 'o'), newText(6000, 'n');
    spit("single.txt", oldText);
    spit("linked.txt", oldText);
    link("linked.txt", "second.txt");
    std::set<std::string> before = names(".");
    for (const char *name : {"SINGLE.TXT", "LINKED.TXT"}) {
        pid_t pid = fork();
        if (pid == 0) {
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit rl = {2048, 2048};
            setrlimit(RLIMIT_FSIZE, &rl);
            const std::string text(6000, 'n');
            _exit(DOSSAVE(name, text.data(), text.size(), nullptr) == 0 ? 0 : errno);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << name;
        EXPECT_EQ(WEXITSTATUS(status), EFBIG) << name;
    }
    EXPECT_EQ(slurp("single.txt"), oldText);
    EXPECT_EQ(slurp("linked.txt"), oldText);
    EXPECT_EQ(names("."), before);
    EXPECT_TRUE(names(tmpdir).empty());
    // without the limit both are saved, the hard link kept
    EXPECT_EQ(save("LINKED.TXT", newText), 0);
    EXPECT_EQ(slurp("second.txt"), newText);
    EXPECT_EQ(save("LINKED.TXT", "short"), 0);
    EXPECT_EQ(slurp("second.txt"), "short");
    EXPECT_EQ(names("."), before);
}

} // namespace
