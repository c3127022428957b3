# Makes, from the help texts of the kvoxml command, its bash completion and (when
# HELP2MAN is given) its man page, whose COMMANDS section holds the help of every
# verb. Run at build time: cmake -DKVOXML=... -DOUT_DIR=... [-DHELP2MAN=...] -P this.
cmake_minimum_required(VERSION 3.25)

function(kvoxml_help out)
  execute_process(COMMAND ${KVOXML} ${ARGN} --help OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "kvoxml ${ARGN} --help failed: ${status}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The options a help text lists ("  -j,--jobs N ..." gives -j and --jobs).
function(kvoxml_options text out)
  string(REGEX MATCHALL "\n  (-[A-Za-z0-9],)?--[A-Za-z0-9-]+" found "${text}")
  set(options "")
  foreach(item IN LISTS found)
    string(STRIP "${item}" item)
    string(REPLACE "," ";" item "${item}")
    list(APPEND options ${item})
  endforeach()
  set(${out} "${options}" PARENT_SCOPE)
endfunction()

kvoxml_help(top)
string(REGEX MATCH "\nSubcommands:\n(  [^\n]*\n)+" listing "${top}")
string(REGEX MATCHALL "\n  [a-z]+" verbs "${listing}")
list(TRANSFORM verbs STRIP)
if(NOT verbs)
  message(FATAL_ERROR "kvoxml --help lists no verbs")
endif()
kvoxml_options("${top}" top_options)

set(cases "")
set(include "[COMMANDS]\n")
foreach(verb IN LISTS verbs)
  kvoxml_help(text ${verb})
  kvoxml_options("${text}" options)
  # The command's own options may follow the verb too.
  list(APPEND options ${top_options})
  list(REMOVE_DUPLICATES options)
  list(JOIN options " " options)
  string(APPEND cases "    ${verb}) words=\"${options}\" ;;\n")
  # The help as it is printed, each line kept from roff's reading.
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" text "${text}")
  string(APPEND include ".SS \"kvoxml ${verb}\"\n.nf\n${text}.fi\n")
endforeach()
list(JOIN verbs " " verb_words)
list(JOIN top_options " " top_words)

file(WRITE ${OUT_DIR}/kvoxml.bash-completion
"# bash completion for kvoxml, made from the command's help texts.
_kvoxml() {
  local cur=\${COMP_WORDS[COMP_CWORD]} verb= i words
  for ((i = 1; i < COMP_CWORD; i++)); do
    case \${COMP_WORDS[i]} in
      -*) ;;
      *) verb=\${COMP_WORDS[i]}; break ;;
    esac
  done
  case \$verb in
    '') words=\"${verb_words} help ${top_words}\" ;;
    help) words=\"${verb_words}\" ;;
${cases}    *) words= ;;
  esac
  if [[ -z \$verb || \$verb == help || \$cur == -* ]]; then
    COMPREPLY=(\$(compgen -W \"\$words\" -- \"\$cur\"))
  else
    COMPREPLY=(\$(compgen -f -- \"\$cur\"))
  fi
}
complete -o filenames -o bashdefault -F _kvoxml kvoxml
")

if(HELP2MAN)
  file(WRITE ${OUT_DIR}/kvoxml.h2m "${include}")
  execute_process(COMMAND ${HELP2MAN} --no-info --no-discard-stderr
      "--name=write, inspect, check and rewrite kvoxml documents"
      --include=${OUT_DIR}/kvoxml.h2m --output=${OUT_DIR}/kvoxml.1 ${KVOXML}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man failed: ${status}")
  endif()
endif()
