# ember_embed(<target> <function> <file>) compiles `file` into `target`. Its bytes are returned by
#     namespace ember::embedded { std::span<const unsigned char> function(); }
# which the code that uses it declares.

if(CMAKE_SCRIPT_MODE_FILE)
    file(READ ${INPUT} hex HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
    file(WRITE ${OUTPUT} "#include <span>
namespace ember::embedded {
std::span<const unsigned char> ${FUNCTION}() {
    static const unsigned char bytes[] = {${bytes}};
    return bytes;
}
}
")
    return()
endif()

function(ember_embed target function file)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded_${function}.cpp)
    add_custom_command(
        OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${source} -DFUNCTION=${function}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        DEPENDS ${file} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
        VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
