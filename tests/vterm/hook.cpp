// rerizud-vterm: the program as it is, run headless from its script, with
// every screen it leaves before an event also rendered by the terminal
// backend into an emulated terminal (libvterm), which must show the model
// cell for cell; a difference ends the run at once with exit code 97 and
// the difference on standard error. RZ_VTERM_FORM chooses the terminal:
// utf8, line-drawing, mono, linux, vt100 or centred (120 x 40); with
// RZ_VTERM_COUNT the number of screens compared is added to that file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <string>
#include <unistd.h>

#include "service/svcint.h"
#include "tests/vterm/vtcheck.h"

namespace {

VTCHECK *vt;
int pipeFd[2], master, slave;
unsigned long compared;
const char *form = "utf8";

struct FORM {
    const char *name, *term, *locale;
    bool noColour;
    int rows, cols;
};

const FORM FORMS[] = {
    {"utf8", "xterm-256color", "C.UTF-8", false, 25, 80},
    {"line-drawing", "xterm-256color", "C", false, 25, 80},
    {"mono", "xterm-256color", "C.UTF-8", true, 25, 80},
    {"linux", "linux", "C.UTF-8", false, 25, 80},
    {"vt100", "vt100", "C", false, 25, 80},
    {"centred", "xterm-256color", "C.UTF-8", false, 40, 120},
};

void count_out(void) {
    const char *path = getenv("RZ_VTERM_COUNT");
    if (!path || !*path)
        return;
    FILE *f = fopen(path, "a");
    if (f) {
        fprintf(f, "%lu\n", compared);
        fclose(f);
    }
}

void setup(void) {
    const char *want = getenv("RZ_VTERM_FORM");
    const FORM *f = nullptr;
    for (const FORM &k : FORMS)
        if (want && strcmp(want, k.name) == 0)
            f = &k;
    if (!f && want && *want) {
        fprintf(stderr, "rerizud-vterm: no form %s\n", want);
        _exit(98);
    }
    if (!f)
        f = &FORMS[0];
    form = f->name;
    setenv("TERM", f->term, 1);
    setenv("LC_ALL", f->locale, 1);
    if (f->noColour)
        setenv("NO_COLOR", "1", 1);
    else
        unsetenv("NO_COLOR");
    struct winsize ws = {(unsigned short)f->rows, (unsigned short)f->cols, 0, 0};
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0 || pipe(pipeFd) != 0) {
        perror("rerizud-vterm");
        _exit(98);
    }
    fcntl(pipeFd[0], F_SETFL, O_NONBLOCK);
    fcntl(pipeFd[1], F_SETPIPE_SZ, 1 << 20);
    if (!svc_term_open(slave, pipeFd[1])) {
        fprintf(stderr, "rerizud-vterm: the terminal %s cannot be set up\n", f->term);
        _exit(98);
    }
    vt = vt_open(f->rows, f->cols);
    atexit(count_out);
}

void check(void) {
    if (!vt)
        setup();
    svc_term_present();
    vt_feed_fd(vt, pipeFd[0]);
    std::string m = vt_mismatch(vt);
    if (!m.empty()) {
        fprintf(stderr, "rerizud-vterm (%s), screen %lu: %s\n%s", form, compared + 1, m.c_str(),
                SVCDUMPTEXT().c_str());
        _exit(97);
    }
    compared++;
}

struct Install {
    Install() { svcScriptHook = check; }
} install;

} // namespace
