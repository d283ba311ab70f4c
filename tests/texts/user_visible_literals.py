"""Every text a view shows of itself comes from the views' table (session/UiTexts.cpp and the
tables it names): a user-visible literal written in the desktop's views (window/, widgets/,
plotpane/) or the page (page/index.html and its modules) fails, with its file and line.

A literal is user-visible when it reads as words (two words, or a capitalised one, or a caption
ending in ':' or '...'), and it does not stand where only the program reads it: an object's
name, a text's name in the table, a font family, a selector, an event's name, an error thrown
for a programmer."""
import html.parser
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")

WORDS = re.compile(r"[A-Za-z]+[,;:]? +[A-Za-z(]|^[A-Z][a-z]+$|[A-Za-z][:.\u2026]$|&[A-Za-z]")
# Where a C++ literal is read only by the program.
CPP_ALLOWED = re.compile(
    r"(setObjectName|UiString|UiTextOf|findChild|findChildren|QFont \w+|QFont|translate|setFamil\w*|setProperty|"
    r"property|objectName|qputenv|qgetenv|inherits|connect|QRegularExpression|value)\s*\(\s*"
    r"(QStringLiteral\()?$|#\s*include\s*$|\{\s*$|,\s*$")
JS_ALLOWED = re.compile(
    r"(throw new \w*Error\(|querySelector(All)?\(|closest\(|getElementById\(|"
    r"addEventListener\(|dispatchEvent\(|matchMedia\(|console\.\w+\()\s*$")


def literals(text, quotes, template):
    """Each string literal outside comments: (line, text, code before it on its line)."""
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            line += text.count("\n", i, end)
            i = end + 2
            continue
        if c in quotes or (template and c == "`"):
            start, j, value = line, i + 1, []
            while j < n and text[j] != c:
                if text[j] == "\\":
                    value.append(text[j : j + 2])
                    j += 2
                    continue
                if text[j] == "\n":
                    line += 1
                value.append(text[j])
                j += 1
            before = text[text.rfind("\n", 0, i) + 1 : i]
            yield start, "".join(value), before
            i = j + 1
            continue
        i += 1


def cpp_faults(path):
    text = path.read_text(encoding="utf-8")
    # An include's path and a character literal are never prose.
    text = re.sub(r'#\s*include\s*"[^"]*"', "", text)
    for line, value, before in literals(text, '"', False):
        markup = re.search(r"[<>=]", value)
        if WORDS.search(value) and not markup and not CPP_ALLOWED.search(before.rstrip()):
            yield line, value


def js_faults(path):
    text = path.read_text(encoding="utf-8")
    for line, value, before in literals(text, "\"'", True):
        shown = re.sub(r"\$\{[^}]*\}", "", value)
        if re.search(r"\b[A-Z][a-z]* [a-z]+|[a-z]+ [a-z]+ [a-z]", shown) and not JS_ALLOWED.search(before.rstrip()):
            yield line, value


class Markup(html.parser.HTMLParser):
    SHOWN = {"title", "aria-label", "placeholder", "alt", "aria-description", "value"}

    def __init__(self):
        super().__init__()
        self.faults, self.skipping = [], 0

    def handle_starttag(self, tag, attrs):
        if tag in ("script", "style"):
            self.skipping += 1
        for name, value in attrs:
            if name in self.SHOWN and re.search("[A-Za-z]", value or "") and not re.fullmatch(r"\{\{\w+\}\}|ok", value):
                self.faults.append((self.getpos()[0], f'{name}="{value}"'))

    def handle_endtag(self, tag):
        if tag in ("script", "style"):
            self.skipping -= 1

    def handle_data(self, data):
        if not self.skipping and data.strip() and not re.fullmatch(r"\s*\{\{\w+\}\}\s*", data):
            self.faults.append((self.getpos()[0], data.strip()))


def main():
    faults = []
    for folder in ("window", "widgets", "plotpane"):
        for path in sorted((ROOT / folder).glob("*.[ch]*")):
            faults += [(path, line, value) for line, value in cpp_faults(path)]
    for path in sorted((ROOT / "page").rglob("*.js")):
        faults += [(path, line, value) for line, value in js_faults(path)]
    for path in sorted((ROOT / "page").rglob("*.html")):
        markup = Markup()
        markup.feed(path.read_text(encoding="utf-8"))
        faults += [(path, line, value) for line, value in markup.faults]
    for path, line, value in faults:
        print(f"{path.relative_to(ROOT)}:{line}: a user-visible literal: {value!r}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
