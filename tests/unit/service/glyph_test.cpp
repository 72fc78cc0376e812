// The glyphs a cell shows: the drawing's glyphs that share their bytes
// with code page 437 are told apart by the code they are written in (a
// push button's ends, grouped choices as radio buttons), the same bytes
// elsewhere keep their code-page glyph; and each has a plain form for
// terminals without UTF-8.
#include <gtest/gtest.h>

#include "service/svcint.h"

namespace {

SVCCELL cell(u8 ch, u8 code) {
    SVCCELL k{};
    k.ch = ch;
    k.code = code;
    k.kind = 0;
    return k;
}

TEST(Glyphs, BytesSharedWithTheCodePageAreToldByTheirCode) {
    struct Case {
        u8 ch, code;
        u32 uni;
    } cases[] = {
        // push-button ends, at rest, under the cursor, selected, over a body
        {0xD9, 9, '['}, {0xDA, 9, ']'}, {0xD9, 0x29, '['}, {0xDA, 0x49, ']'},
        {0xD9, 8, '['}, {0xDA, 0x28, ']'},
        // box corners everywhere else
        {0xD9, SC_FRAME, 0x2518}, {0xDA, SC_FRAME, 0x250C}, {0xD9, 0, 0x2518},
        {0xDA, 23, 0x250C}, {0xD9, 3, 0x2518},
        // grouped choices: radio buttons, the second cell blank
        {0x15, 3, 0x25CB}, {0x16, 3, ' '}, {0x17, 3, 0x25C9}, {0x18, 3, ' '},
        // the same bytes as text and as the list's "More" arrow
        {0x15, 0, 0x00A7}, {0x16, 23, 0x25AC}, {0x17, 0, 0x21A8}, {0x18, 0x20, 0x2191},
        {0x18, 9, 0x2191},
    };
    for (const Case &c : cases)
        EXPECT_EQ(svc_cell_char(cell(c.ch, c.code)), c.uni)
            << std::hex << "byte " << (int)c.ch << " code " << (int)c.code;
}

TEST(Glyphs, RadioButtonsAndButtonEndsHaveAPlainForm) {
    TERMSTATE saved = svcState.term;
    TERMSTATE &t = svcState.term;
    t.utf8 = 0;
    t.colour = 0;
    memset(&t.caps, 0, sizeof t.caps);
    memset(t.cellCache, 0, sizeof t.cellCache); // mapped in another form
    // Every attribute present, no line-drawing set: ASCII stand-ins.
    strcpy(t.caps.smul, "\033[4m");
    strcpy(t.caps.rev, "\033[7m");
    strcpy(t.caps.bold, "\033[1m");
    struct Case {
        u8 ch, code;
        u32 plain;
    } cases[] = {
        {0x15, 3, 'o'}, {0x17, 3, '*'}, {0x16, 3, ' '}, {0xD9, 9, '['}, {0xDA, 9, ']'},
        {0xD9, SC_FRAME, '+'}, {0xC4, SC_FRAME, '-'}, {0xB3, SC_FRAME, '|'},
        {0xEA, 3, '*'}, {0xED, 3, '_'}, {0xEF, 3, 'X'}, {0xF4, 46, '/'}, {0xFA, 46, '<'},
    };
    for (const Case &c : cases) {
        TCELL k = svc_term_cell(cell(c.ch, c.code), 0);
        EXPECT_EQ(k.ch, c.plain) << std::hex << "byte " << (int)c.ch;
        EXPECT_EQ(k.acs, 0);
    }
    // With a line-drawing set the box lines come from it.
    t.caps.acs[(u8)'q'] = 'q';
    strcpy(t.caps.smacs, "\033(0");
    memset(t.cellCache, 0, sizeof t.cellCache);
    TCELL k = svc_term_cell(cell(0xC4, SC_FRAME), 0);
    EXPECT_EQ(k.ch, 'q');
    EXPECT_EQ(k.acs, 1);
    svcState.term = saved;
}

} // namespace
