/*
 * Holds in host_ what the destructor needs to restore the locale.
 */
#include <kvoxml/frame/NUVXmlLocaleBracket.h>

NUVXmlLocaleBracket::NUVXmlLocaleBracket() : host_(VORNZelSystem::UseCNumericLocale()) {}

NUVXmlLocaleBracket::~NUVXmlLocaleBracket() { VORNZelSystem::RefreshLocale(host_); }
