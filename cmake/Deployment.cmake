# Checks the deployment cache variables and derives the values that follow from them.

# The app id names files and D-Bus objects, so it must be a valid D-Bus well-known name: two or more
# dot-separated elements of letters, digits, "_" and "-", none starting with a digit.
if(NOT KAVORA_APP_ID MATCHES "^[A-Za-z_-][A-Za-z0-9_-]*(\\.[A-Za-z_-][A-Za-z0-9_-]*)+$")
    message(FATAL_ERROR "KAVORA_APP_ID \"${KAVORA_APP_ID}\" is no reverse-DNS id such as org.example.KavoraTattvas")
endif()

# The developer's id in the AppStream metainfo: the vendor's domain in reverse order and lower case
# ("Quillora.example" gives "example.quillora"), as AppStream wants it.
string(TOLOWER "${KAVORA_VENDOR_DOMAIN}" vendor_domain)
string(REPLACE "." ";" vendor_domain_parts "${vendor_domain}")
list(REVERSE vendor_domain_parts)
list(JOIN vendor_domain_parts "." KAVORA_DEVELOPER_ID)

if(KAVORA_RIGHTS_SENTENCE STREQUAL "")
    # A normal variable in front of the empty cache entry: a later change of the holder carries through.
    # A holder ending in an abbreviation ("Ltd.") ends the sentence with its own full stop.
    if(KAVORA_RIGHTS_HOLDER MATCHES "\\.$")
        set(KAVORA_RIGHTS_SENTENCE "All rights to this software are held by ${KAVORA_RIGHTS_HOLDER}")
    else()
        set(KAVORA_RIGHTS_SENTENCE "All rights to this software are held by ${KAVORA_RIGHTS_HOLDER}.")
    endif()
else()
    string(FIND "${KAVORA_RIGHTS_SENTENCE}" "${KAVORA_RIGHTS_HOLDER}" holder_position)
    if(holder_position EQUAL -1)
        message(WARNING "KAVORA_RIGHTS_SENTENCE does not name KAVORA_RIGHTS_HOLDER (\"${KAVORA_RIGHTS_HOLDER}\"), "
                        "which the package's copyright file names")
    endif()
endif()
