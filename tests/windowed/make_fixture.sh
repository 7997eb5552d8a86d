#!/bin/sh
# Writes the fixture folder of the windowed program's tests into DIR (made
# afresh): specifications with their bodies in the three naming forms, single
# bodies, a subfolder, sources with embedded SQL, read-only files, a line over
# 400 characters, a syntax error and a file with a style command.
#   make_fixture.sh DIR
# Without DIR, or with an empty one, it writes nothing and ends with the
# usage and status 2.
set -eu
usage() {
  echo "usage: make_fixture.sh DIR" >&2
  exit 2
}
[ $# -ge 1 ] && [ -n "$1" ] || usage
dir=$1
if [ -d "$dir" ]; then chmod -R u+w "$dir"; rm -rf "$dir"; fi
mkdir -p "$dir/sub"
cd "$dir"

# Lines end in CR LF, as on Windows.
put() { sed 's/$/\r/' > "$1"; }

put pair.ads <<'ADA'
package Pair is
   procedure Run;
end Pair;
ADA
put pair.adb <<'ADA'
with Text_IO;
package body Pair is
   type Ref is access Integer;
   procedure Run is
      P : Ref;
   begin
      if P = null then
         P.all := 1;
      end if;
   end Run;
end Pair;
ADA
put main.adb <<'ADA'
procedure Main is
   Count : Integer := 0;
begin
   Count := Count + 1;
   return;
   Count := 2;
end Main;
ADA
put calc_.ada <<'ADA'
package Calc is
   function Twice (X : Integer) return Integer;
end Calc;
ADA
put calc.ada <<'ADA'
package body Calc is
   function Twice (X : Integer) return Integer is
      Unused : Integer;
   begin
      return 2 * X;
   end Twice;
end Calc;
ADA
put query.adq <<'ADA'
procedure Query is
   Name : String (1 .. 10);
   Id   : Integer := 1;
begin
   EXEC SQL SELECT NAME INTO :Name FROM PEOPLE WHERE ID = :Id;
end Query;
ADA
put legacy.ada <<'ADA'
procedure Legacy is
   Ignored : Integer;
begin
   null;
end Legacy;
ADA
put legacy.adq <<'ADA'
procedure Legacy is
begin
   goto Done;
   <<Done>> null;
end Legacy;
ADA
put frozen.ads <<'ADA'
package Frozen is
   Limit : constant Integer := 3;
end Frozen;
ADA
put frozen.adb <<'ADA'
package body Frozen is
   Spare : Integer;
end Frozen;
ADA
put locked.adb <<'ADA'
procedure Locked is
   Never : Integer;
begin
   null;
end Locked;
ADA
put sub/deep.adb <<'ADA'
procedure Deep is
   Left_Over : Boolean;
begin
   null;
end Deep;
ADA
long=$(printf 'X := X + 1; %.0s' $(seq 1 40))
put long.adb <<ADA
procedure Long is
   X : Integer := 0;
begin
   $long
   X := X - 1;
end Long;
ADA
put broken.adb <<'ADA'
procedure Broken is
begin
   if then
end Broken;
ADA
put styled.adb <<'ADA'
--> STYLE : OSSORY
procedure Styled is
   use_me : INTEGER := 0;
Begin
   use_me := use_me + 1;
end Styled;
ADA
put notes.txt <<'TXT'
Not an Ada source.
TXT
chmod a-w frozen.ads locked.adb
