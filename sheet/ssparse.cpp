// SSPARSE: the formula evaluator. Strictly left to right, no precedence:
// operands are cell references (A1 .. Z99), whole numbers and groups in
// parentheses; the operators + - * / apply to the result so far.
#include <cctype>
#include <cstring>

#include "sheet/sheet.h"

// The character at the read position; the end of the buffer reads as the
// end of the text.
static unsigned char at(s16 pos) {
    return pos < SS_TEXT ? (unsigned char)ssWork[pos] : 0;
}

// The value of cell (column, row from 1); outside the 99 x 26 cells: 0.
static s32 cellValue(int column, int row) {
    if (ssCells == nullptr || column < 0 || column >= SS_COLS || row < 1 ||
        row > SS_ROWS)
        return 0;
    s32 v;
    std::memcpy(&v, ssCells + SS_COLS * SS_CELL * (row - 1) + SS_CELL * column + SS_VALUE,
                sizeof v);
    return v;
}

static s32 wrap(u32 v) {
    return (s32)v;
}

s32 SSPARSE(void) {
    s32 result = 0, operand = 0;
    while (ssPos < SS_TEXT) {
        unsigned char c = at(ssPos);
        if (c == ')' || c == 0)
            break;
        while (ssPos < SS_TEXT && std::isspace(at(ssPos)))
            ssPos++;
        c = at(ssPos);
        if (ssPos >= SS_TEXT || c == 0 || c == ')')
            break;

        unsigned char op = '=';
        if (!(std::isalpha(c) || std::isdigit(c) || c == '(' || c == '.')) {
            op = c;
            ssPos++;
        }

        c = at(ssPos);
        if (ssPos < SS_TEXT)
            ssPos++;
        if (std::isalpha(c)) {
            int column = std::toupper(c) - 'A';
            int number = 0;
            bool digits = false;
            while (ssPos < SS_TEXT && std::isdigit(at(ssPos)) && number < 100) {
                number = number * 10 + (at(ssPos) - '0');
                digits = true;
                ssPos++;
            }
            operand = cellValue(column, digits ? number : 1);
        } else if (std::isdigit(c) || c == '.') {
            u32 number = std::isdigit(c) ? (u32)(c - '0') : 0;
            bool point = c == '.';
            while (ssPos < SS_TEXT && (std::isdigit(at(ssPos)) || at(ssPos) == '.')) {
                if (at(ssPos) == '.')
                    point = true;
                else if (!point)
                    number = number * 10 + (u32)(at(ssPos) - '0');
                ssPos++;
            }
            operand = wrap(number);
        } else if (c == '(') {
            operand = SSPARSE();
            if (at(ssPos) == ')')
                ssPos++;
        }
        // any other character: the operand keeps its value

        switch (op) {
        case '=': result = operand; break;
        case '+': result = wrap((u32)result + (u32)operand); break;
        case '-': result = wrap((u32)result - (u32)operand); break;
        case '*': result = wrap((u32)result * (u32)operand); break;
        case '/':
            if (operand == 0)
                result = 0;
            else if (operand == -1)
                result = wrap(0u - (u32)result); // no overflow trap
            else
                result = result / operand;
            break;
        default: break;
        }
    }
    return result;
}
