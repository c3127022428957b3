"""The exception every failure of the package raises."""


class Error(Exception):
    """A document could not be read, checked, compared or written.

    code is the library's result code and meaning its text; file, element and line
    say where the failure arose, as far as it is known (element empty and line 0
    when not).
    """

    def __init__(self, message, code, meaning, file, element="", line=0):
        super().__init__(message)
        self.message = message
        self.code = code
        self.meaning = meaning
        self.file = file
        self.element = element
        self.line = line

    @property
    def place(self):
        """The place as one text: FILE, FILE:LINE, with ": ELEMENT" when known."""
        place = self.file
        if self.line:
            place += f":{self.line}"
        if self.element:
            place += f": {self.element}"
        return place

    def __str__(self):
        return f"{self.message} (code 0x{self.code:x}, {self.meaning or 'no text'})"
