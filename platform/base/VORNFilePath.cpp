/*
 * Joins a folder and a name into one path, and compares the extension of a path's last component.
 */
#include <cwctype>

#include <kvoxml/platform/base/VORNFilePath.h>

VORNFilePath::VORNFilePath(const VORNString& folder, const VORNString& name, bool nameIsFolder) {
  std::wstring path = folder.GetText();
  // An empty folder adds no separator, since a leading '/' would turn a relative name into an
  // absolute path.
  if (!path.empty() && path.back() != L'/' && path.back() != L'\\' && !name.IsEmpty()) path += L'/';
  path += name.GetText();
  if (nameIsFolder && !path.empty() && path.back() != L'/') path += L'/';
  path_ = VORNString(std::move(path));
}

bool VORNFilePath::HasLastExtensionIgnoringCase(const VORNString& extension) const {
  const std::wstring& path = path_.GetText();
  const auto slash = path.find_last_of(L"/\\");
  const auto dot = path.find_last_of(L'.');
  // A dot before the last separator belongs to a folder: in "a.b/c" the dot is at 1 and the slash
  // at 3, so there is no extension.
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return false;
  const std::wstring last = path.substr(dot);
  const std::wstring& want = extension.GetText();
  if (last.size() != want.size()) return false;
  for (std::size_t i = 0; i < last.size(); ++i) {
    // Characters from 128 up are not folded and must match exactly, whatever the locale.
    const wchar_t a = last[i] < 128 ? static_cast<wchar_t>(std::towlower(last[i])) : last[i];
    const wchar_t b = want[i] < 128 ? static_cast<wchar_t>(std::towlower(want[i])) : want[i];
    if (a != b) return false;
  }
  return true;
}
